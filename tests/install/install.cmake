# Installs the build into a temporary root, as `cmake --install` with DESTDIR does, checks where every
# file went, renders the manual pages, and starts the installed launcher twice as the menu entry does:
# by name from PATH, from a folder of no concern, with HOME pointing into the temporary folder. The
# installed window is swapped for a probe that opens the same window in the folder it was given.
#
# -DBUILD=<build folder> -DPROBE=<probe executable> -DWORK=<temporary folder> -DVERSION=<version>
# -DAPP_ID=<id of the menu entry>

set(root ${WORK}/root)
set(prefix ${root}/usr)
set(home ${WORK}/home)
set(elsewhere ${WORK}/elsewhere)
set(folder ${home}/Fyr_QORVELTANS)
set(script 200x290x300x400x0.5.scr)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home} ${elsewhere})

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(ENV{DESTDIR} ${root})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix /usr)
unset(ENV{DESTDIR})

# The layout: the two commands in bin/, the window they start in libexec/, the shipped settings file
# under share/ and never beside them, manual pages in English and Russian.
set(window libexec/fyr-qorveltans/Fyr_QORVELTANS)
set(pages share/man/man1/fyr-qorveltans.1.gz share/man/man1/fyr-razv.1.gz
    share/man/ru/man1/fyr-qorveltans.1.gz share/man/ru/man1/fyr-razv.1.gz)
set(expected ${window} bin/fyr-qorveltans bin/fyr-razv share/fyr-qorveltans/Fyr_ini.txt
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg ${pages} share/doc/fyr-qorveltans/copyright)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    check("EXISTS;${prefix}/${file}" "not installed: usr/${file}")
endforeach()
# On PATH are the two commands and nothing else: the window started by its own name would find no
# settings file.
file(GLOB commands RELATIVE ${prefix}/bin ${prefix}/bin/*)
list(JOIN commands "," commands)
check("commands;STREQUAL;fyr-qorveltans,fyr-razv" "bin/ holds ${commands}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
check("NOT;installed;MATCHES;usr/local" "installed under usr/local: ${installed}")
check("NOT;installed;MATCHES;Fyr_QORVELTANS\\.1" "a manual page of the window's own name: ${installed}")

include(${CMAKE_CURRENT_LIST_DIR}/manpages.cmake)
check_manual_pages(${prefix}/share/man)

run(${prefix}/bin/fyr-razv --version)
check("output;STREQUAL;fyr-razv ${VERSION}\n" "fyr-razv --version printed: ${output}")

file(COPY_FILE ${PROBE} ${prefix}/${window})
set(ENV{HOME} ${home})
set(ENV{PATH} "${prefix}/bin:$ENV{PATH}")

function(start_from_menu)
    execute_process(COMMAND fyr-qorveltans WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
    check("status;EQUAL;0" "the launcher or the window in it failed: ${status}\n${out}")
    file(GLOB stray ${elsewhere}/*)
    check("NOT;stray" "files written where the launcher was started: ${stray}")
endfunction()

# file(READ) as text drops carriage returns, which the script and the settings file hold: bytes are
# compared as hexadecimal.
function(read_bytes file variable)
    file(READ ${file} bytes HEX)
    set(${variable} ${bytes} PARENT_SCOPE)
endfunction()

# The script ends by giving back the OSMODE value read from the settings file, each line ending in CR LF.
function(check_script_restores value)
    string(HEX "_osmode\r\n${value}\r\n" ending)
    read_bytes(${folder}/${script} text)
    check("text;MATCHES;${ending}$" "the script does not end with the value ${value}")
endfunction()

# First start: the folder is made and holds the shipped settings file, unchanged.
start_from_menu()
read_bytes(${prefix}/share/fyr-qorveltans/Fyr_ini.txt shipped)
read_bytes(${folder}/Fyr_ini.txt copied)
check("copied;STREQUAL;shipped" "the settings file in the working folder is not the shipped one")
file(STRINGS ${prefix}/share/fyr-qorveltans/Fyr_ini.txt shipped_value LIMIT_COUNT 1)
check_script_restores(${shipped_value})

# Second start: the user's own value stays, and the window uses it.
set(mine "4095\r\n")
file(WRITE ${folder}/Fyr_ini.txt "${mine}")
string(HEX "${mine}" mine)
file(REMOVE ${folder}/${script})
start_from_menu()
read_bytes(${folder}/Fyr_ini.txt kept)
check("kept;STREQUAL;mine" "the user's settings file was replaced: ${kept}")
check_script_restores(4095)
