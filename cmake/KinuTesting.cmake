# kinu_add_gtest(NAME <name> SOURCES <files...> LIBS <targets...> [GUI]
#                [LAUNCHER <command...>])
# One executable, one ctest entry. GUI tests get a QGuiApplication (run under
# Xvfb by scripts/test); the others a QCoreApplication. Both run the event loop
# between test steps through the helpers of kinu_test_support. A LAUNCHER is
# the command the test executable is run through.
# Without KINU_BUILD_TESTS it makes nothing.
function(kinu_add_gtest)
  if(NOT KINU_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LAUNCHER" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE kinu_test_main_gui)
  else()
    target_link_libraries(${T_NAME} PRIVATE kinu_test_main_core)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_LAUNCHER)
    add_test(NAME ${T_NAME} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
