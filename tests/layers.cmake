# Checks that every source folder includes only the folders below it (and the
# test, benchmark and fuzzing folders only what they may), so that the layers
# of docs/architecture.md are kept by the build and not by habit.
#   cmake -DROOT=<source tree> -P tests/layers.cmake
# Every form of include counts: quoted or angled, indented, with spaces after
# the hash or the word, and paths with "../", which are resolved against the
# including file's folder; every path is normalised before its folder is taken.
# A folder of src/ or tests/ that the table below does not name fails too.
cmake_minimum_required(VERSION 3.25)
set(allowed_ui ui)
set(allowed_sheet sheet ui)
set(allowed_settings settings sheet ui)
set(allowed_editing editing sheet ui)
set(allowed_printing printing sheet ui)
set(allowed_files files settings sheet ui)
set(allowed_evaluation evaluation editing sheet ui)
set(allowed_app app files editing evaluation settings printing sheet ui)
set(allowed_qt qt app files editing evaluation settings printing sheet ui)
# The shared test support builds on the sheet alone; the fuzz harnesses drive
# everything but the widgets; the benchmarks measure the widgets too.
set(allowed_support support sheet ui)
set(allowed_fuzz fuzz support app files editing evaluation settings printing sheet ui)
set(allowed_bench bench support qt app files editing evaluation settings printing sheet ui)
# The tests of a folder may also use the shared test support, and the
# formatting tests replay undo records through the editing folder.
set(test_extra_settings editing)

set(folders ui sheet settings editing printing files evaluation app qt)
set(ours ${folders} support fuzz bench)

# The folder of ours that an include names, or "" for a header of the system
# or a library. Include paths start at src/ and tests/; a path that exists
# beside the including file is taken from there. Every path is normalised
# first, so "ui/../app/x.h" names app; a folder that src/ or tests/ holds
# counts as ours even when the layer table does not name it.
function(included_folder source path out)
  get_filename_component(here ${source} DIRECTORY)
  cmake_path(NORMAL_PATH path OUTPUT_VARIABLE path)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${here} NORMALIZE OUTPUT_VARIABLE beside)
  set(result "")
  if(path MATCHES "^\\.\\./" OR EXISTS ${beside})
    file(RELATIVE_PATH rel ${ROOT} ${beside})
    if(rel MATCHES "^(src|tests)/([a-z_]+)/")
      set(result ${CMAKE_MATCH_2})
    elseif(rel MATCHES "^(bench|fuzz)/")
      set(result ${CMAKE_MATCH_1})
    endif()
  elseif(path MATCHES "^([a-z_]+)/")
    if(CMAKE_MATCH_1 IN_LIST ours OR IS_DIRECTORY ${ROOT}/src/${CMAKE_MATCH_1}
       OR IS_DIRECTORY ${ROOT}/tests/${CMAKE_MATCH_1})
      set(result ${CMAKE_MATCH_1})
    endif()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Appends to faults every include of the files under dir outside the list ok.
function(check dir ok)
  file(GLOB_RECURSE sources ${dir}/*.h ${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" path "${line}")
      included_folder(${source} ${path} target)
      if(target AND NOT target IN_LIST ok)
        file(RELATIVE_PATH rel ${ROOT} ${source})
        list(APPEND faults "${rel} includes ${path}")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

set(faults "")
# A folder the table does not name has no place in the layers yet.
set(named_src ${folders})
set(named_tests ${folders} support)
foreach(top src tests)
  file(GLOB entries LIST_DIRECTORIES true ${ROOT}/${top}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT name IN_LIST named_${top})
      list(APPEND faults "${top}/${name} is a folder the layer table does not name")
    endif()
  endforeach()
endforeach()
foreach(folder ${folders})
  check(${ROOT}/src/${folder} "${allowed_${folder}}")
  check(${ROOT}/tests/${folder} "${allowed_${folder}};support;${test_extra_${folder}}")
endforeach()
check(${ROOT}/tests/support "${allowed_support}")
check(${ROOT}/fuzz "${allowed_fuzz}")
check(${ROOT}/bench "${allowed_bench}")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
message(STATUS "every include follows the layers")
