// The leak checker of the sanitizer build reads these suppressions: the font
// configuration library that Qt uses keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
