# Runs one scenario file on a fresh drive C:.
# A scenario may begin with lines "#! fixture NAME": the folder tests/fixtures/NAME is then
# copied onto the drive first (its tree mirrors drive C:, e.g. "Program Files (x86)/NUMYOSO/").
# A line "#! args ..." adds arguments for the runner (for example --now "2024-06-14 19:05:33").
# With -DRENDER=DIR the runner also draws every window a `layout` line checks into DIR.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/drive_c")
file(STRINGS "${SCENARIO}" header REGEX "^#! ")
set(args "")
foreach(line IN LISTS header)
  if(line MATCHES "^#! fixture (.+)$")
    file(COPY "${FIXTURES}/${CMAKE_MATCH_1}/" DESTINATION "${WORK}/drive_c")
  elseif(line MATCHES "^#! args (.+)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${more})
  endif()
endforeach()
if(RENDER)
  list(APPEND args --render "${RENDER}")
endif()
execute_process(
  COMMAND "${RUNNER}" --drive-c "${WORK}/drive_c" ${args} "${SCENARIO}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed with exit code ${rc}")
endif()
