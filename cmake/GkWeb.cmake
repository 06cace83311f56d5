# The web build's CMake side (preset web, Debian's emscripten): GoogleTest from Debian's source package
# (googletest, /usr/src/googletest) built for wasm, and how test programs run under node.

# Debian's emcc runs its JS optimiser under node with Debian's modules (acorn); the preset sets
# NODE_PATH for configure and build, this keeps a bare `cmake --build build-web` working too.
if(NOT DEFINED ENV{NODE_PATH})
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()

# GTest::gtest, GTest::gtest_main and GTest::gmock as the native build's find_package(GTest) gives them.
function(gk_web_googletest)
  set(GK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
  if(NOT EXISTS ${GK_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "web: no GoogleTest sources in ${GK_GOOGLETEST_SOURCE} (apt-get install googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # the web build has no threads
  add_subdirectory(${GK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock)
    if(NOT TARGET GTest::${lib})  # googletest 1.11 and later make these aliases themselves
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endfunction()

# Header-only libraries the tests use, from Debian's packages, without the rest of the machine's
# /usr/include (native headers) on the wasm include path.
function(gk_web_header_library name header_dir)
  if(NOT EXISTS ${header_dir})
    message(FATAL_ERROR "web: ${header_dir} missing (scripts/install-deps.sh installs it)")
  endif()
  get_filename_component(leaf ${header_dir} NAME)
  set(dir ${CMAKE_BINARY_DIR}/web-headers/${name})
  file(MAKE_DIRECTORY ${dir})
  if(NOT EXISTS ${dir}/${leaf})
    file(CREATE_LINK ${header_dir} ${dir}/${leaf} SYMBOLIC)
  endif()
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${dir})
endfunction()

# gk_web_node_program(TARGET): a program that node runs from the shell, on the machine's own files
# (NODERAWFS), with its environment (GK_ASSET_DIR, TMPDIR) and its exit code.
function(gk_web_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                      -sENVIRONMENT=node "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/web/node-environment.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/node-environment.js)
endfunction()
