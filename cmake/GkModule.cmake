# gk_engine_module(NAME [DEPS ...] [PUBLIC_LIBS ...])
# One static library per engine module, built from engine/src/NAME/*.cpp, with the public headers in
# engine/include/engine/NAME/. Modules stay small and are linked together by gk::engine.
function(gk_engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT srcs)
    add_library(gk_${name} INTERFACE)
    target_include_directories(gk_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    foreach(dep ${M_DEPS})
      target_link_libraries(gk_${name} INTERFACE gk_${dep})
    endforeach()
    target_link_libraries(gk_${name} INTERFACE ${M_PUBLIC_LIBS})
    return()
  endif()
  add_library(gk_${name} STATIC ${srcs})
  target_include_directories(gk_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(gk_${name} PRIVATE gk_warnings ${M_PRIVATE_LIBS})
  foreach(dep ${M_DEPS})
    target_link_libraries(gk_${name} PUBLIC gk_${dep})
  endforeach()
  target_link_libraries(gk_${name} PUBLIC ${M_PUBLIC_LIBS})
endfunction()

# gk_test(NAME SOURCES... LIBS ...): one GoogleTest executable, registered with CTest.
function(gk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE gk_warnings ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "GK_ASSET_DIR=${GK_ASSET_DIR}")
  # The source tree for fixtures, as a compile-time constant (an ENVIRONMENT list would be split).
  target_compile_definitions(${name} PRIVATE GK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
