# Installs the build into a scratch root (DESTDIR) and compiles the C++
# example as C++17 against the installed headers alone: with the flags of
# pkg-config, and in a CMake project through find_package(velmora).
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}/root ${CMAKE_COMMAND} --install ${BUILD}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
file(GLOB_RECURSE pc ${SCRATCH}/root/*/velmora.pc)
file(GLOB_RECURSE config ${SCRATCH}/root/*/velmoraConfig.cmake)
file(GLOB_RECURSE hpp ${SCRATCH}/root/*/velmora.hpp)
get_filename_component(include ${hpp} DIRECTORY)
if(NOT pc OR NOT config OR NOT EXISTS ${include}/velmora.h OR NOT EXISTS ${include}/velmora/messages.hpp
    OR NOT EXISTS ${include}/velmora/catalogue.hpp)
  message(FATAL_ERROR "installed: '${pc}' '${config}' '${hpp}'")
endif()

get_filename_component(pcdir ${pc} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_SYSROOT_DIR=${SCRATCH}/root PKG_CONFIG_LIBDIR=${pcdir}
  pkg-config --cflags velmora OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT cflags MATCHES "^-I${SCRATCH}/root/")
  message(FATAL_ERROR "pkg-config --cflags velmora: '${cflags}'")
endif()
separate_arguments(cflags)
execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Werror ${cflags} ${EXAMPLE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the example does not compile with the flags of pkg-config")
endif()

get_filename_component(configdir ${config} DIRECTORY)
file(WRITE ${SCRATCH}/consumer/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)
project(consumer CXX)
find_package(velmora REQUIRED)
add_library(roundtrip OBJECT ${EXAMPLE})
set_target_properties(roundtrip PROPERTIES CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON)
target_link_libraries(roundtrip PRIVATE velmora::velmora)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SCRATCH}/consumer -B ${SCRATCH}/consumer/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DVELMORA_TARGET_PREFIX=${TARGET_PREFIX}
  -Dvelmora_DIR=${configdir} -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH}/consumer/build RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the example does not build through find_package(velmora)")
endif()
