# Shared compile settings and the helpers every CMakeLists in the tree uses.

set(TANDLE_WARNINGS
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Wold-style-cast -Wshadow=local -Wimplicit-fallthrough)

# GCC 12 at -O2 reports std::string concatenations as overlapping copies and optional values
# as uninitialised where they are not (GCC bugs 105329 and 105562): not faults of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TANDLE_WARNINGS -Wno-restrict -Wno-error=maybe-uninitialized)
endif()

# Debian's hardening (what dpkg-buildflags gives with hardening=+all): a stack protector,
# checked string and memory functions, and a read-only relocation table resolved at start, for
# every program and module of an optimised build, the package's among them. The sanitizer and
# fuzz builds check memory their own way, and _FORTIFY_SOURCE needs optimisation.
if(NOT TANDLE_SANITIZE AND NOT TANDLE_FUZZ)
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options("$<${optimised}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
  # A distribution's own flags may name their own level; ours would then redefine it.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions("$<${optimised}:_FORTIFY_SOURCE=2>")
  endif()
  add_link_options("$<${optimised}:LINKER:-z,relro;LINKER:-z,now>")
endif()

if(TANDLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings (and, in CI, errors) for our own targets only; Qt's headers come in as system headers.
function(tandle_target_warnings target)
  target_compile_options(${target} PRIVATE ${TANDLE_WARNINGS})
  if(TANDLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tandle_add_library(name SOURCES ... LIBS ...): a static library of one layer and subsystem.
function(tandle_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tandle_target_warnings(${name})
  # Text from files is code page 1252, never implicitly UTF-8 or Latin-1.
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# tandle_add_test(name SOURCES ... LIBS ... [LABELS ...]): one QTest program, run by CTest on
# Qt's offscreen platform, with the test fixtures folder in TANDLE_TEST_DATA.
function(tandle_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  tandle_target_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}"
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TANDLE_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;TANDLE_BINARY_DIR=${PROJECT_BINARY_DIR};XDG_STATE_HOME=${PROJECT_BINARY_DIR}/test-state;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endfunction()
