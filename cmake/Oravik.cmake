# ov_library(<name> DIR <dir> [DEPS ...] [PRIVATE_DEPS ...]): a static library of every .cpp/.h
# under <dir>. DEPS are what its headers need (users get them too); PRIVATE_DEPS only its sources.
function(ov_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.c ${A_DIR}/*.qrc)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_DEPS} ${A_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# ov_test(<name> DIR <dir> [GUI] [DEPS ...]): one GoogleTest executable of every .cpp under <dir>.
# GUI tests get a QApplication (offscreen under CTest), the others a QCoreApplication.
function(ov_test name)
  cmake_parse_arguments(A "GUI" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} ov_testsupport GTest::gtest GTest::gmock)
  if(A_GUI)
    target_compile_definitions(${name} PRIVATE OV_TEST_GUI=1)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/main_gui.cpp)
    target_link_libraries(${name} PRIVATE ov_ui)  # main_gui runs the program's application
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/main_core.cpp)
  endif()
  target_compile_definitions(${name} PRIVATE
    OV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" OV_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    OV_SQL_TRACE_DIR="${OV_SQL_TRACE_DIR}")
  # Every test records its statements for the T-SQL check that runs after them (tests/).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_REQUIRED sql_trace)
endfunction()

# ov_bench(<name> SOURCES ... DEPS ...)
function(ov_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE OV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
