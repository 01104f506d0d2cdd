# One library target per source folder. The sources are globbed so that a new
# file needs no edit here; CONFIGURE_DEPENDS re-runs the glob at build time.
function(quentar_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(sources)
    add_library(quentar_${name} STATIC ${sources})
    target_include_directories(quentar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quentar_${name} PUBLIC ${ARG_DEPS} PRIVATE quentar_warnings)
  else()
    # A folder with no sources yet is a header-only library of its own: it
    # passes its dependencies on to whatever links it.
    add_library(quentar_${name} INTERFACE)
    target_include_directories(quentar_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quentar_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per test folder, named after the library it tests.
function(quentar_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE quentar_${name} quentar_testsupport ${ARG_DEPS} GTest::gtest_main
    quentar_warnings)
  target_compile_definitions(${name}_tests PRIVATE
    QUENTAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    QUENTAR_SAMPLE="${PROJECT_SOURCE_DIR}/data/sample")
  gtest_discover_tests(${name}_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C"
    DISCOVERY_TIMEOUT 60)
endfunction()
