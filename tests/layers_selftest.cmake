# Checks the layers check itself: a tree with one include against the layers
# of each form, and a folder the layer table does not name, must fail and name
# each of them, and the same tree without them must pass.
#   cmake -DROOT=<source tree> -DWORK=<scratch folder> -P tests/layers_selftest.cmake
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK}/layers_fixture)
file(REMOVE_RECURSE ${tree})
foreach(dir src/ui src/sheet src/app tests/sheet tests/support bench fuzz)
  file(MAKE_DIRECTORY ${tree}/${dir})
endforeach()
file(WRITE ${tree}/src/app/x.h "")
file(WRITE ${tree}/src/ui/text.h "")
file(WRITE ${tree}/src/sheet/good.cpp "#include \"ui/text.h\"\n#include <vector>\n#include \"good.h\"\n")
file(WRITE ${tree}/src/sheet/good.h "#include \"../ui/text.h\"\n")

macro(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${ROOT}/tests/layers.cmake
                  RESULT_VARIABLE ${result} OUTPUT_VARIABLE ${output} ERROR_VARIABLE ${output})
endmacro()

run_check(rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a tree that follows the layers was refused:\n${out}")
endif()

set(bad
  "src/sheet/a.cpp|#include \"app/x.h\""
  "src/sheet/b.cpp|#include  \"app/x.h\""
  "src/sheet/c.cpp|#include <app/x.h>"
  "src/sheet/d.cpp|#include \"../app/x.h\""
  "src/sheet/e.cpp|  #include \"app/x.h\""
  "src/sheet/f.cpp|#  include \"app/x.h\""
  "src/sheet/k.cpp|#include \"ui/../app/x.h\""
  "src/sheet/l.cpp|#include \"sheet/../app/x.h\""
  "src/reports/m.cpp|#include \"ui/text.h\""
  "tests/sheet/g_test.cpp|#include \"../../src/app/x.h\""
  "tests/support/h.h|#include \"app/x.h\""
  "bench/i.cpp|#include \"qt/main_window.h\""
  "fuzz/j.cpp|#include \"qt/main_window.h\"")
foreach(entry ${bad})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 text)
  file(WRITE ${tree}/${file} "${text}\n")
endforeach()
run_check(rc out)
if(rc EQUAL 0)
  message(FATAL_ERROR "includes against the layers were let through")
endif()
foreach(expected "src/sheet/a.cpp" "src/sheet/b.cpp" "src/sheet/c.cpp" "src/sheet/d.cpp" "src/sheet/e.cpp"
                 "src/sheet/f.cpp" "tests/sheet/g_test.cpp" "tests/support/h.h" "fuzz/j.cpp"
                 "src/sheet/k.cpp" "src/sheet/l.cpp")
  string(FIND "${out}" "${expected} includes" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${expected} was not reported:\n${out}")
  endif()
endforeach()
string(FIND "${out}" "src/reports is a folder the layer table does not name" at)
if(at EQUAL -1)
  message(FATAL_ERROR "a folder outside the layer table was let through:\n${out}")
endif()
string(FIND "${out}" "bench/i.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the benchmarks may use the program's folders:\n${out}")
endif()
message(STATUS "the layers check catches every form of include")
