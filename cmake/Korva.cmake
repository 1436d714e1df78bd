# Shared build helpers.

# Warnings for the project's own code; third-party headers come in as system includes.
function(korva_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
endfunction()

if(KORVA_SANITIZE)
  add_compile_options(-fsanitize=${KORVA_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KORVA_SANITIZE})
endif()

# korva_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [FIXTURES <fixtures...>])
# One GoogleTest executable per area, run by CTest as one test each (gtest prints its own cases).
function(korva_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korva_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 600)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
endfunction()

# korva_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, run by hand.
function(korva_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korva_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
