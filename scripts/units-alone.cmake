# Writes the Ninja file of scripts/units-alone.sh: one step per unit that a batched build compiles
# inside a batch, which compiles that unit on its own (-fsyntax-only) with the batch's own command
# (the compiler, the target's flags, definitions and include folders), so a unit that uses what
# another unit of its batch includes, declares or defines fails there.
#
#   cmake -DBUILD=<build folder> -DOUT=<ninja file> -P scripts/units-alone.cmake
#
# The batches are the build's compile commands (compile_commands.json) whose source is a batch
# file CMake wrote (.../Unity/unity_<n>_cxx.cxx); a batch includes its units by their full paths,
# in order. The first unit of a batch comes before everything else in it, so the batch already
# compiles it on its own; the others are the ones to check, each once (a unit that several targets
# compile, as the plug-ins' shared entry points, with the command of the first). Units outside the
# batches are compiled on their own by the build itself.
cmake_minimum_required(VERSION 3.25)

file(READ "${BUILD}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# Ninja reads `$` as the start of a variable.
function(ninja_text out text)
  string(REPLACE "$" "$$" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(ninja "rule alone\n  command = cd $dir && $flags -fsyntax-only $unit\n  description = $unit\n\n")
set(batches 0)
set(units 0)
set(checked "")
foreach(i RANGE ${last})
  string(JSON source GET "${commands}" ${i} file)
  if(NOT source MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
    continue()
  endif()
  string(JSON directory GET "${commands}" ${i} directory)
  string(JSON command GET "${commands}" ${i} command)
  # The batch's command without its object and its source: "<compiler> <flags> -o <object> -c <source>".
  string(REGEX REPLACE " -o [^ ]+ -c [^ ]+$" "" flags "${command}")
  if(flags STREQUAL command)
    message(FATAL_ERROR "units-alone: the command of ${source} does not end in -o <object> -c <source>")
  endif()
  ninja_text(flags "${flags}")
  ninja_text(directory "${directory}")
  file(STRINGS "${source}" includes REGEX "^#include \"")
  math(EXPR batches "${batches} + 1")
  set(first TRUE)
  foreach(line IN LISTS includes)
    if(first)
      set(first FALSE)
      continue()
    endif()
    string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" unit "${line}")
    list(FIND checked "${unit}" seen)
    if(NOT seen EQUAL -1)
      continue()
    endif()
    list(APPEND checked "${unit}")
    ninja_text(unit "${unit}")
    math(EXPR units "${units} + 1")
    string(APPEND ninja "build alone-${units}: alone\n  dir = ${directory}\n  flags = ${flags}\n  unit = ${unit}\n")
  endforeach()
endforeach()

file(WRITE "${OUT}" "${ninja}")
if(units EQUAL 0)
  message(STATUS "units-alone: no batches in ${BUILD} (KORVA_UNITY_BUILD=OFF): its build compiles every unit on its own")
else()
  message(STATUS "units-alone: ${units} units of ${batches} batches")
endif()
