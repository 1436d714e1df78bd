# Shared build helpers.

option(KORVA_WERROR "Treat every warning of the project's own code as an error (CI's builds)" OFF)
option(KORVA_DEBUG_INFO "Compile with debug information" ON)
option(KORVA_UNITY_BUILD "Compile each target's units in batches of eight (the test scripts' builds)" OFF)

# The test scripts build each target's units in batches (unity build): the units of a target
# share most of what they include and instantiate, which is then compiled once a batch instead of
# once a unit. Names local to a unit must therefore be unique within its target; a unit that
# cannot share its batch says so (SKIP_UNITY_BUILD_INCLUSION).
if(KORVA_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

# Warnings for the project's own code; third-party headers come in as system includes.
function(korva_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    $<$<BOOL:${KORVA_WERROR}>:-Werror>
    # In a unity build a unit's own classes (a test's fixture in an anonymous namespace) stand in
    # an included file, which GCC takes for a header shared between units; they are not.
    $<$<BOOL:${KORVA_UNITY_BUILD}>:-Wno-subobject-linkage>)
endfunction()

# The test scripts build without debug information: the catalogue's and the tests' units compile
# in about half the time without it. A developer's own build keeps it.
if(NOT KORVA_DEBUG_INFO)
  add_compile_options(-g0)
endif()

# Links with mold where it is installed (scripts/install-deps.sh installs it): the same programs
# in a fraction of the time the default linker takes, which the sanitized test programs feel most.
find_program(KORVA_MOLD mold)
if(KORVA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sanitized builds stop at the first report: no recovery, so a report fails the test. They are
# compiled without optimisation and with line tables only (-O0 -g1): every access stays in the
# code for the sanitizers, the reports keep their file and line, and the instrumented units
# compile in about a third of the time they take at -O2 with full debug information.
if(KORVA_SANITIZE)
  add_compile_options(-fsanitize=${KORVA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
    -O0 -g1)
  add_link_options(-fsanitize=${KORVA_SANITIZE} -fno-sanitize-recover=all)
endif()

# korva_form_resources(<target> <name> FILES <files...>)
# A library's form resources (its forms' .frm texts and their pictures) under :/korva/forms,
# compiled by rcc into an object library of their own that CMake links into every program and
# plug-in that links <target>, directly or through another library. Each program therefore has
# them registered before main, whatever the configuration or the order in which the linker pulls
# objects out of the static libraries: no program has to remember a call to get them. The
# registration functions of the resource (Q_INIT_RESOURCE(<name>) and Q_CLEANUP_RESOURCE(<name>))
# stay available, and registering again what is registered changes nothing.
function(korva_form_resources target name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  qt_add_resources(${target} ${name} PREFIX /korva/forms FILES ${ARG_FILES})
endfunction()

# korva_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [FIXTURES <fixtures...>]
#                 [COST <seconds>] [SHARDS <n>])
# One GoogleTest executable per area, run by CTest as one test each (gtest prints its own cases).
# COST, about how long the program runs, lets CTest start the long ones first on a fresh build
# folder (afterwards it keeps its own record of the times). SHARDS splits a long program into n
# CTest tests <name>_1of<n> ... that CTest runs side by side: each runs the program as one
# GoogleTest shard (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), so every case runs once, in one of them.
function(korva_add_gtest name)
  cmake_parse_arguments(ARG "" "COST;SHARDS" "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korva_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(environment "QT_QPA_PLATFORM=offscreen;KORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    set(tests ${name})
  else()
    set(tests)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(test ${name}_${number}of${ARG_SHARDS})
      add_test(NAME ${test} COMMAND ${name} --gtest_color=no)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${test})
    endforeach()
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 600)
  if(ARG_LABELS)
    set_tests_properties(${tests} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_FIXTURES)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  if(ARG_COST)
    math(EXPR cost "${ARG_COST} / ${ARG_SHARDS}")
    set_tests_properties(${tests} PROPERTIES COST ${cost})
  endif()
endfunction()

# korva_add_benchmark(<name> SOURCES <files...> LIBS <targets...> [ONCE <arguments...>])
# A Google Benchmark program, run by hand for its figures. Each one is also listed, with the
# arguments that run it once and briefly (ONCE; by default the shortest measuring time), in
# <build>/benchmarks.txt (korva_write_benchmark_list), from which scripts/benchmarks-once.sh starts
# every program of the build and fails naming each one that does not end with 0.
function(korva_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ONCE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korva_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  if(NOT ARG_ONCE)
    set(ARG_ONCE --benchmark_min_time=0.01)
  endif()
  list(JOIN ARG_ONCE " " once)
  set_property(GLOBAL APPEND PROPERTY KORVA_BENCHMARK_LINES "${name}\t$<TARGET_FILE:${name}>\t${once}")
endfunction()

# Writes <build>/benchmarks.txt: one line per benchmark program of the build, its name, its file and
# the arguments of a brief run, separated by tabs. Called once every benchmark folder is added.
function(korva_write_benchmark_list)
  get_property(lines GLOBAL PROPERTY KORVA_BENCHMARK_LINES)
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${content}\n")
endfunction()

# korva_add_plugin(<name> SOURCES <files...> EXPORTS "<sym>;..." LIBS <static targets...>)
# A plug-in library: exports only DBSync, LibExit and the listed symbols (version script),
# binds its own symbols locally, and carries its own copy of every static library it links, so
# two plug-ins loaded in one process keep separate state.
# LIBS names every static library of the plug-in, dependencies included: they are linked whole
# and ahead of the plug-in's own objects, so nothing is dropped and their static initializers
# run before the plug-in's load step (static initializers run in link order).
function(korva_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXPORTS;LIBS" ${ARGN})
  set(extra "")
  foreach(sym IN LISTS ARG_EXPORTS)
    string(APPEND extra "${sym};\n    ")
  endforeach()
  set(KORVA_EXTRA_EXPORTS "${extra}")
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  configure_file(${PROJECT_SOURCE_DIR}/libs/common/exports.map.in ${map} @ONLY)
  add_library(${name} SHARED ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/libs/common/Exports.cpp
    ${PROJECT_SOURCE_DIR}/libs/common/Lifetime.cpp)
  korva_warnings(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/libs/common)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(whole "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${map})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${map} -Wl,-Bsymbolic -Wl,--no-undefined -Wl,--exclude-libs,ALL
    -Wl,--whole-archive ${whole} -Wl,--no-whole-archive)
endfunction()
