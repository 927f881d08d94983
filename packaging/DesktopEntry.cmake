# Run by `cmake --install`: writes the desktop entry with the program's installed path, quoted and escaped as the
# desktop entry format asks of an Exec key. It is written straight to its place, so that installs to different
# prefixes from one build can't mix their entries.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/toybox-trials")
set(quoted "${program}")
foreach(character "\\" "\"" "`" "$")
    string(REPLACE "${character}" "\\${character}" quoted "${quoted}")
endforeach()
string(REPLACE "%" "%%" quoted "${quoted}")
# A backslash in a value is itself written twice.
string(REPLACE "\\" "\\\\" quoted "\"${quoted}\"")
string(REPLACE "\\" "\\\\" program "${program}")

file(READ "${entry_template}" entry)
string(CONFIGURE "${entry}" entry @ONLY)
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/toybox-trials.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
