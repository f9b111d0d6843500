# Builds that instrument the whole project, and Boost.JSON to go with them.
#
# KINU_FUZZ (clang): every library a fuzz target calls is compiled with
# libFuzzer's coverage and with AddressSanitizer and UBSan, so that coverage
# grows with the corpus and a fault deep in a reader is caught where it
# happens. Boost.JSON is compiled from its headers into the same build
# (kinu_boost_json) instead of linking the uninstrumented shared library.
#
# KINU_SANITIZE: every target with AddressSanitizer (leak checking included)
# and UBSan, for scripts/test-sanitizers.
if(KINU_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KINU_FUZZ needs clang (CXX=clang++-16)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)

  find_package(Boost 1.81 CONFIG REQUIRED)
  add_library(kinu_boost_json STATIC ${CMAKE_CURRENT_LIST_DIR}/boost_json_src.cpp)
  target_link_libraries(kinu_boost_json PUBLIC Boost::headers)
  target_compile_options(kinu_boost_json PRIVATE -w)
  add_library(Boost::json INTERFACE IMPORTED)
  set_target_properties(Boost::json PROPERTIES INTERFACE_LINK_LIBRARIES kinu_boost_json)
else()
  find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json)
endif()

if(KINU_SANITIZE)
  # g++ 12 reports false "may be used uninitialized" inside the standard
  # library's std::function and std::regex when AddressSanitizer instruments them.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
