# Builds the Debian package with CPack and reads it back with dpkg-deb: its control fields, Depends
# worked out from the libraries linked, and every file where it belongs. Run as root on a system that
# does not have the package yet, it installs it with apt as the README says, runs it, and removes it
# again, so the test leaves the system as it found it.
#
# -DBUILD=<build folder> -DWORK=<temporary folder> -DVERSION=<version> -DAPP_ID=<id of the menu entry>

set(name fyr-qorveltans)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

run(cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK})
file(GLOB packages ${WORK}/*.deb)
list(LENGTH packages count)
check("count;EQUAL;1" "cpack made ${count} packages: ${packages}")

run(dpkg-deb --field ${packages} Package Version Architecture Maintainer Section Depends Description)
set(fields "${output}")
message(STATUS "${fields}")
foreach(field "Package: ${name}\n" "Version: ${VERSION}\n" "Maintainer: Fyr_QORVELTANS developers <"
        "Section: graphics\n")
    string(FIND "${fields}" "${field}" at)
    check("NOT;at;EQUAL;-1" "no control field ${field}")
endforeach()
string(REGEX MATCH "Depends: [^\n]*" depends "${fields}")
# The libraries dpkg-shlibdeps found and what the window needs beside them.
foreach(dependency libc6 libstdc\\+\\+6 libqt6widgets6 libqt6gui6 libqt6core6 libutf8proc2 fonts-liberation
        qt6-qpa-plugins)
    check("depends;MATCHES;[ ,]${dependency}([ ,(]|$)" "Depends lacks ${dependency}: ${depends}")
endforeach()
# The PDF template is written by the program's own writer, its font embedded: no drawing library.
check("NOT;depends;MATCHES;libcairo" "Depends names cairo: ${depends}")
string(REGEX MATCH "Description: [^\n]*\n [^\n]" description "${fields}")
check("description" "no summary and long description")
# What the package gives beside the window's own figures: the pattern files, the parameters window
# and fyr-razv's general construction.
string(REGEX MATCH "Description: .*" description "${fields}")
foreach(word DXF SVG PDF CSV fyr-razv "general construction" "parameters")
    string(FIND "${description}" "${word}" at)
    check("NOT;at;EQUAL;-1" "the description does not name ${word}: ${description}")
endforeach()

run(dpkg-deb --contents ${packages})
set(contents "${output}")
set(window usr/libexec/fyr-qorveltans/Fyr_QORVELTANS)
set(expected ${window} usr/bin/fyr-qorveltans usr/bin/fyr-razv
    usr/share/fyr-qorveltans/Fyr_ini.txt usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png usr/share/man/man1/fyr-qorveltans.1.gz
    usr/share/man/man1/fyr-razv.1.gz usr/share/man/ru/man1/fyr-qorveltans.1.gz
    usr/share/man/ru/man1/fyr-razv.1.gz usr/share/doc/${name}/copyright)
foreach(file IN LISTS expected)
    string(FIND "${contents}" " ./${file}" at)
    check("NOT;at;EQUAL;-1" "the package lacks ${file}:\n${contents}")
endforeach()
# On PATH only the two commands: the window lies off it, and no manual page bears its name.
check("NOT;contents;MATCHES;usr/bin/Fyr_|Fyr_QORVELTANS\\.1|usr/local" "files out of place:\n${contents}")

execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-query --show --showformat=\${Status} ${name} OUTPUT_VARIABLE status
    ERROR_QUIET)
if(NOT user STREQUAL "0")
    message(STATUS "not root: the package is built and read, not installed")
    return()
endif()
if(status MATCHES "installed")
    message(STATUS "${name} is installed already: it is left alone, this package is not installed")
    return()
endif()

set(ENV{DEBIAN_FRONTEND} noninteractive)
run(apt-get install -y --no-install-recommends ${packages})
execute_process(COMMAND /usr/bin/fyr-razv --version OUTPUT_VARIABLE shown RESULT_VARIABLE shown_status)
execute_process(COMMAND dpkg-query --listfiles ${name} OUTPUT_VARIABLE listed)
# Removed before any verdict, so a failed check does not leave the package installed.
run(apt-get remove -y --purge ${name})
check("shown_status;EQUAL;0;AND;shown;STREQUAL;fyr-razv ${VERSION}\n"
    "the installed fyr-razv --version: ${shown}")
check("listed;MATCHES;/usr/share/fyr-qorveltans/Fyr_ini.txt" "dpkg lists no settings file: ${listed}")
check("listed;MATCHES;/${window}\n" "dpkg lists no window: ${listed}")
foreach(file /usr/bin/fyr-razv /usr/bin/fyr-qorveltans /${window} /usr/share/fyr-qorveltans
        /usr/share/applications/${APP_ID}.desktop)
    check("NOT;EXISTS;${file}" "${file} remains after removal")
endforeach()
