# The installed manual pages as a user reads them, English in man1/ and Russian in ru/man1/: each renders
# without a warning of the formatter and has the name line that apropos reads; the English pages name
# no command but the two; the Russian pages say what the English ones say: that of
# fyr-razv gives every option of the English one, that of the window the items of the pattern
# picture's menu and the parameters window's controls as the window names them.

find_program(MAN man)
find_program(GROFF groff)
find_program(PRECONV preconv)
find_program(LEXGROG lexgrog)
if(NOT MAN AND NOT (GROFF AND PRECONV))
    message(FATAL_ERROR "neither man nor groff found: the Debian package man-db or groff-base brings them")
endif()

# The page as text, rendered in UTF-8 80 columns wide; fails on any warning of the formatter.
function(render page variable)
    if(MAN)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
            ${MAN} --warnings -E UTF-8 -l ${page}
            RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    else()
        execute_process(COMMAND gzip -dc ${page} COMMAND ${PRECONV} -e UTF-8
            COMMAND ${GROFF} -man -Tutf8 -ww -rLL=80n -P-cbou
            RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    endif()
    check("status;EQUAL;0;AND;NOT;warnings" "${page} does not render cleanly:\n${warnings}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The page's source, for what its rendering may hyphenate or break across lines.
function(source page variable)
    run(gzip -dc ${page})
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# The whatis line of the NAME section, "<command> - <description>", where the section has its
# language's heading.
function(check_name_line page command)
    if(NOT LEXGROG)
        message(STATUS "lexgrog not found: the name line of ${page} is not read")
        return()
    endif()
    run(${LEXGROG} ${page})
    check("output;MATCHES;: \"${command} - [^\"]+\"" "${page} has no name line for ${command}: ${output}")
endfunction()

# The options in the tags of a page's items (.TP and .TQ), as its source writes them:
# "\-\-dxf\-version", which the rendering may break across lines.
function(tagged_options source variable)
    string(REGEX MATCHALL "\\.T[PQ]\n[^\n]+" tags "${source}")
    string(REGEX MATCHALL "\\\\-(\\\\-)?[A-Za-z0-9]+(\\\\-[a-z0-9]+)*" options "${tags}")
    set(${variable} "${options}" PARENT_SCOPE)
endfunction()

function(check_manual_pages mandir)
    foreach(language "" ru)
        foreach(command fyr-qorveltans fyr-razv)
            set(page ${mandir}/${language}/man1/${command}.1.gz)
            string(MAKE_C_IDENTIFIER "${language}_${command}" key)
            render(${page} text_${key})
            source(${page} source_${key})
            check_name_line(${page} ${command})
        endforeach()
    endforeach()

    # The window is started as fyr-qorveltans only: neither English page names its own program.
    # The name is left in the working folder's path and the footer with the version.
    foreach(key _fyr_qorveltans _fyr_razv)
        string(REGEX REPLACE "~/Fyr_QORVELTANS|Fyr_QORVELTANS [0-9.]+" "" commands "${text_${key}}")
        check("NOT;commands;MATCHES;Fyr_QORVELTANS|libexec"
            "the English page ${key} names another command:\n${text_${key}}")
    endforeach()
    check("text__fyr_qorveltans;MATCHES;SYNOPSIS\n +fyr-qorveltans\n\n"
        "the window's English synopsis is not fyr-qorveltans alone")
    check("text_ru_fyr_qorveltans;MATCHES;ОБЗОР\n +fyr-qorveltans\n\n"
        "the window's Russian synopsis is not fyr-qorveltans alone")

    foreach(item "Развертка с параметрами…" "Сохранить развертку в DXF…" "Сохранить развертку в SVG…" "Сохранить шаблон 1:1 в PDF…"
            "Сохранить координаты в CSV…")
        string(FIND "${text_ru_fyr_qorveltans}" "${item}" at)
        check("NOT;at;EQUAL;-1" "the window's Russian page does not describe the menu item ${item}")
    endforeach()
    # The parameters window's controls by the names the window shows, as the page's source gives them
    # (the rendering may break a long name across lines).
    foreach(control "Число делений" "Смещение по L2, мм" "Смещение по L1, мм" "Шов" "Число частей"
            "Точная развертка" "Припуск на шов, мм" "Припуск второй кромки шва, мм"
            "Припуск круглого конца, мм" "Припуск прямоугольного конца, мм" "Лист, мм" "Формат бумаги"
            "Линии гиба" "Сохранить DXF…" "Сохранить PDF…")
        string(FIND "${source_ru_fyr_qorveltans}" "${control}" at)
        check("NOT;at;EQUAL;-1" "the window's Russian page does not describe the parameter ${control}")
    endforeach()

    # The options each page describes, in the order it describes them: those of its items' tags.
    tagged_options("${source__fyr_razv}" english)
    tagged_options("${source_ru_fyr_razv}" russian)
    list(FIND english "\\-\\-dxf\\-version" at)
    check("NOT;at;EQUAL;-1" "options not found in the English page of fyr-razv: ${english}")
    check("russian;STREQUAL;english"
        "the pages of fyr-razv describe other options:\n English: ${english}\n Russian: ${russian}")
endfunction()
