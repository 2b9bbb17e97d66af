# Writes one ctest entry per test suite of a GoogleTest program, so that a suite's tests run in
# one process and share what it loads once (the library, the pictures made from it). Run after
# each build of the program, with TEST_PROGRAM and OUTPUT set; every suite runs headless.
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE listing)
if(NOT listing EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed: ${listing}")
endif()
string(REPLACE "\n" ";" lines "${listed}")
set(entries "")
foreach(line IN LISTS lines)
  # A suite is a line that starts at the margin and ends in a dot, before any comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND entries "add_test([=[${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
                          "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT [=[SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy]=])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${entries}")
