# kinu_add_gtest(NAME <name> SOURCES <files...> LIBS <targets...> [GUI]
#                [LAUNCHER <command...>] [TIMEOUT <seconds>] [SHARDS <n>])
# One executable, one ctest entry (or, with SHARDS above 1, n entries
# <name>_shard_<i> that each run their share of the cases through gtest's own
# sharding, so a long walk runs on several cores at once; see
# kinu_add_gtest_shards). GUI tests get a QGuiApplication (run under
# Xvfb by scripts/test); the others a QCoreApplication. Both run the event loop
# between test steps through the helpers of kinu_test_support. A LAUNCHER is
# the command the test executable is run through.
# Without KINU_BUILD_TESTS it makes nothing.
function(kinu_add_gtest)
  if(NOT KINU_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;SHARDS" "SOURCES;LIBS;LAUNCHER" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE kinu_test_main_gui)
  else()
    target_link_libraries(${T_NAME} PRIVATE kinu_test_main_core)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(T_SHARDS AND T_SHARDS GREATER 1)
    kinu_add_gtest_shards(TARGET ${T_NAME} TEST ${T_NAME} SHARDS ${T_SHARDS} TIMEOUT ${T_TIMEOUT})
    return()
  endif()
  if(T_LAUNCHER)
    add_test(NAME ${T_NAME} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# kinu_add_gtest_shards(TARGET <executable> TEST <prefix> SHARDS <n>
#                       [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value...>]
#                       [PROPERTIES <ctest properties...>])
# Runs the gtest executable as n ctest entries <prefix>_shard_0 ...
# <prefix>_shard_<n-1>; gtest gives each entry every n-th case (by
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), so together they run every case
# once and ctest runs them in parallel. ENVIRONMENT is added to each entry's,
# PROPERTIES set on each (RESOURCE_LOCK active_window, for one).
function(kinu_add_gtest_shards)
  cmake_parse_arguments(S "" "TARGET;TEST;SHARDS;TIMEOUT" "ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 300)
  endif()
  math(EXPR last "${S_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(test ${S_TEST}_shard_${index})
    add_test(NAME ${test} COMMAND ${S_TARGET})
    set(environment GTEST_TOTAL_SHARDS=${S_SHARDS} GTEST_SHARD_INDEX=${index} ${S_ENVIRONMENT})
    set_tests_properties(${test} PROPERTIES TIMEOUT ${S_TIMEOUT} ENVIRONMENT "${environment}")
    if(S_PROPERTIES)
      set_tests_properties(${test} PROPERTIES ${S_PROPERTIES})
    endif()
  endforeach()
endfunction()
