# Fails when a file of a layer includes a header of a folder the layer may not use.
# Run as a script: cmake -DLAYER=name -DFILES=a;b -DALLOWED=<regexes> -DROOT=<src> -P CheckLayers.cmake,
# where each regex matches the headers of one layer the checked one may use (its own among them).
# A quoted include is checked when it names a file under ROOT; system and library
# headers (<...>) are not the layers' business.
set(problems "")
foreach(file ${FILES})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS "${ROOT}/${header}")
      continue()
    endif()
    set(allowed FALSE)
    foreach(pattern ${ALLOWED})
      if(header MATCHES "${pattern}")
        set(allowed TRUE)
        break()
      endif()
    endforeach()
    if(NOT allowed)
      file(RELATIVE_PATH shown "${ROOT}/.." "${file}")
      string(APPEND problems "  ${shown} includes \"${header}\"\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Layer ${LAYER} includes headers of layers it may not use:\n${problems}")
endif()
