#pragma once
// A form model: one window of the program with its controls, menus and
// drawing. A form is declared as a class derived from Form whose members are
// its controls and menu items (each joins the form as it is constructed) and
// whose design() sets their design properties:
//
//   class frmwiz_form : public platform::Form {
//   public:
//       platform::Label Label1{*this, "Label1"};
//       platform::CommandButton Command1{*this, "Command1"};
//       frmwiz_form() : Form("frmwiz") {
//           platform::contain(Frame1, {&Label1});  // containers are set here, once
//           Command1.Click = [this] { Command1_Click(); };
//       }
//   protected:
//       void design() override {
//           caption = "Help notes";
//           use_font(platform::Font{"Times New Roman", 8.25});
//           Command1.move(120, 240, 975, 375);
//           Command1.caption = "Next >>";
//           ...
//       }
//   };
//
// The legacy life cycle holds: a form loads on first use (load(), show(), or
// any control operation that raises an event); each load puts every control
// and menu back to its design, then raises Load once; unload() raises
// QueryUnload and Unload, either of which may cancel; a later use loads the
// form afresh.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_list.h"
#include "platform/input_events.h"

namespace platform {

class Component;
class Control;
class MenuItem;

// The UnloadMode argument of QueryUnload.
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // code unloaded the form
inline constexpr int vbAppWindows = 2;       // the session ends
inline constexpr int vbAppTaskManager = 3;

class Form : public Canvas, public InputEvents {
public:
    explicit Form(std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }

    std::string caption;
    // The outer place and size of the window in twips, border and caption
    // included, as the legacy Left, Top, Width and Height.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // What the border and caption (and the menu bar, when the form shows a
    // menu) take of the outer size; scale_width() and scale_height() give the
    // client area that remains.
    int frame_width = 120;
    int frame_height = 390;
    int menu_height = 285;
    int border_style = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
    bool max_button = true;
    bool min_button = true;
    bool enabled = true;
    bool key_preview = false;  // the form's key events run before the control's
    int mouse_pointer = 0;
    bool topmost = false;  // kept above all other windows

    std::function<void()> Load;
    std::function<void(int& Cancel)> Unload;
    std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Resize;
    // Click, DblClick, the keys and the mouse: see InputEvents.

    // Loads the form when it is not loaded: resets every control and menu,
    // lays out the design, marks the form loaded and raises Load. Loading a
    // loaded form does nothing, also from inside its own Load.
    void load();
    // Show, modeless: loads the form when needed; a hidden form becomes
    // visible and raises Resize (the first time after a load) and Activate;
    // a visible one is brought to the front.
    void show();
    // Hides the form; it stays loaded.
    void hide();
    // Raises QueryUnload and then Unload; either may set Cancel to keep the
    // form. Returns true when the form was unloaded (or was not loaded).
    bool unload(int unload_mode = vbFormCode);

    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] bool designing() const { return designing_; }
    // How many times show() asked to bring the visible form to the front.
    [[nodiscard]] int front_requests() const { return front_requests_; }

    // The font of the form at design, which every control that shows text
    // takes: sets the form's font and each such control's. A control that
    // names its own font sets it afterwards.
    void use_font(const Font& font);

    [[nodiscard]] int scale_width() const;
    [[nodiscard]] int scale_height() const;

    // Every control in declaration order, timers and common dialogs included.
    [[nodiscard]] const std::vector<Component*>& components() const { return components_; }
    // The menu bar's items in order; each holds its own sub-items.
    [[nodiscard]] const std::vector<MenuItem*>& menus() const { return menus_; }
    // The control of that name and index (-1 outside an array), or nullptr.
    [[nodiscard]] Component* find(std::string_view name, int index = -1) const;

protected:
    // Drawing on an unloaded form loads it.
    void before_drawing() override { load(); }
    // Sets the design properties of the form and its controls. It runs at
    // every load, after every property went back to its default, and its
    // settings raise no event.
    virtual void design() {}

private:
    friend class Component;
    friend class MenuItem;
    void add_component(Component* c) { components_.push_back(c); }
    void add_menu(MenuItem* m, bool top_level);
    void reset_form();

    std::string name_;
    std::vector<Component*> components_;
    std::vector<MenuItem*> menus_;      // top level
    std::vector<MenuItem*> all_menus_;  // every level, for the reset
    bool loaded_ = false;
    bool visible_ = false;
    bool designing_ = false;
    bool shown_since_load_ = false;
    int front_requests_ = 0;
};

}  // namespace platform
