# Helpers that keep each folder's CMakeLists.txt to a few lines.
#
# tarn_library(NAME DIR [DEPS ...] [PUBLIC_LIBS ...])
#   One static library from every .cpp under DIR (recursive). New files are
#   picked up on the next build, so adding a class never touches CMake.
# tarn_test(NAME DIR [DEPS ...])
#   One GoogleTest binary from every .cpp under DIR, registered with CTest.
include_guard(GLOBAL)

function(tarn_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "tarn_library(${name}): no sources under ${dir}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} tarn_warnings)
endfunction()

function(tarn_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    # A test folder that has no tests yet must not break everyone's build.
    message(STATUS "tarn_test(${name}): no tests under ${dir} yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main tarn_warnings)
  # Fixtures and golden files are read from the source tree; TARN_SOURCE_DIR
  # in the environment, where set, names another.
  target_compile_definitions(${name} PRIVATE TARN_SOURCE_DIR_FALLBACK="${PROJECT_SOURCE_DIR}")
  # Tests find the packaged content of the build tree and write into their
  # own temp folders; whatever writes to the default data folder lands in the
  # build tree, never in the user's own.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TARN_CONTENT_DIR=${TARN_CONTENT_OUT}"
               ENVIRONMENT_MODIFICATION "TARN_DATA_DIR=set:${PROJECT_BINARY_DIR}/test-data")
endfunction()

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt.
function(tarn_add_subfolders dir)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child ${children})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# Gives NAME the headers and compile flags of the imported library IMPORTED
# without linking it: for a library the code opens itself on first use
# (engine/base/SharedLibrary.h), so a run that never calls it never loads it.
function(tarn_headers_only name imported)
  get_target_property(includes ${imported} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(options ${imported} INTERFACE_COMPILE_OPTIONS)
  if(includes)
    target_include_directories(${name} SYSTEM PUBLIC ${includes})
  endif()
  if(options)
    target_compile_options(${name} PUBLIC ${options})
  endif()
endfunction()
