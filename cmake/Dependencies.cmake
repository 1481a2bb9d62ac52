# The libraries the core and fyr-razv build with, as targets: Boost::headers (Boost.Multiprecision),
# CLI11::CLI11 (fyr-razv's options), double-conversion::double-conversion (the shortest digits of a
# double where the C++ library has no to_chars of its own), Fyr::csv (libcsv, a batch's rows) and
# Fyr::utf8proc (names folded as Windows and macOS compare them). On the build machine they are
# Debian's packages. For another target (FYR_DEPS_FROM_SOURCE, on whenever CMake cross-compiles) the
# three compiled ones are built for it from Debian's source packages of the same release, which
# dist/fetch-sources fetches through apt with its checks, and the header-only two are the build
# machine's headers.

option(FYR_DEPS_FROM_SOURCE "Build libcsv and utf8proc for the target from Debian's source packages"
    ${CMAKE_CROSSCOMPILING})

if(NOT FYR_DEPS_FROM_SOURCE)
    find_package(Boost 1.74 REQUIRED)
    find_package(CLI11 REQUIRED)
    find_package(double-conversion REQUIRED)
    # Debian ships libcsv without a CMake or pkg-config file.
    find_path(LIBCSV_INCLUDE_DIR csv.h REQUIRED)
    find_library(LIBCSV_LIBRARY csv REQUIRED)
    add_library(Fyr::csv UNKNOWN IMPORTED)
    set_target_properties(Fyr::csv PROPERTIES IMPORTED_LOCATION ${LIBCSV_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${LIBCSV_INCLUDE_DIR})
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET GLOBAL libutf8proc)
    add_library(Fyr::utf8proc ALIAS PkgConfig::UTF8PROC)
    return()
endif()

enable_language(C)

# Boost's and CLI11's headers, seen by the target's compiler through a folder of their own: the rest
# of the build machine's /usr/include is for its own C library, not the target's.
set(FYR_HOST_INCLUDE_DIR /usr/include CACHE PATH "The build machine's headers of Boost and CLI11")
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder boost CLI)
    if(NOT EXISTS ${FYR_HOST_INCLUDE_DIR}/${folder})
        message(FATAL_ERROR "${FYR_HOST_INCLUDE_DIR}/${folder} not found: install libboost-dev and libcli11-dev")
    endif()
    file(CREATE_LINK ${FYR_HOST_INCLUDE_DIR}/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(Boost::headers INTERFACE IMPORTED)
set_target_properties(Boost::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})

set(sources ${CMAKE_BINARY_DIR}/debian-sources)
set(packages libcsv utf8proc double-conversion)
macro(find_sources)
    foreach(package ${packages})
        file(GLOB ${package}_dir LIST_DIRECTORIES true ${sources}/${package}-[0-9]*)
    endforeach()
endmacro()
find_sources()
if(NOT libcsv_dir OR NOT utf8proc_dir OR NOT double-conversion_dir)
    message(STATUS "Fetching Debian's sources of ${packages} into ${sources}")
    execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/dist/fetch-sources ${sources} ${packages}
        COMMAND_ERROR_IS_FATAL ANY)
    find_sources()
endif()

# libcsv (LGPL-2.1+) stays a library of its own beside the program where the target has them, so that
# a user can replace it, as on Debian; WebAssembly links it in.
if(EMSCRIPTEN)
    add_library(csv STATIC ${libcsv_dir}/libcsv.c)
else()
    add_library(csv SHARED ${libcsv_dir}/libcsv.c)
endif()
target_include_directories(csv SYSTEM INTERFACE ${libcsv_dir})
# Beside fyr-razv, where Windows looks for a DLL first.
set_target_properties(csv PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/cli)
add_library(Fyr::csv ALIAS csv)

# utf8proc (MIT) is linked in.
add_library(utf8proc STATIC ${utf8proc_dir}/utf8proc.c)
target_compile_definitions(utf8proc PUBLIC UTF8PROC_STATIC)
target_include_directories(utf8proc SYSTEM INTERFACE ${utf8proc_dir})
add_library(Fyr::utf8proc ALIAS utf8proc)

# double-conversion (BSD-3-Clause) is linked in.
file(GLOB double_conversion_sources ${double-conversion_dir}/double-conversion/*.cc)
add_library(double-conversion STATIC ${double_conversion_sources})
target_include_directories(double-conversion SYSTEM INTERFACE ${double-conversion_dir})
add_library(double-conversion::double-conversion ALIAS double-conversion)

# Their own code as its authors wrote it: its warnings are not ours to mend.
foreach(library csv utf8proc double-conversion)
    target_compile_options(${library} PRIVATE -w)
    set_target_properties(${library} PROPERTIES C_STANDARD 99 POSITION_INDEPENDENT_CODE ON)
endforeach()
