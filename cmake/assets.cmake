# Lays out <build>/assets, where the programs look for it: pictures are rendered from their SVG
# sources, and every other folder of assets/ is linked as it is. Each picture is rendered twice:
# into art/ at the size it is drawn for, and into art-half/ at half that, which serves a small
# window at a quarter of the decoding. Both are written again unfiltered, which decodes faster.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(source_assets ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${built_assets})
foreach(folder datas sounds translations)
  file(CREATE_LINK ${source_assets}/${folder} ${built_assets}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_assets} ${source_assets}/art/*.svg)
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
  string(REGEX REPLACE "^art/" "art-half/" half_picture ${picture})
  add_custom_command(
    OUTPUT ${built_assets}/${picture} ${built_assets}/${half_picture}
    COMMAND ${RSVG_CONVERT} --output ${built_assets}/${picture} ${source_assets}/${drawing}
    COMMAND ${RSVG_CONVERT} --zoom 0.5 --output ${built_assets}/${half_picture}
            ${source_assets}/${drawing}
    COMMAND spider-repack-png ${built_assets}/${picture} ${built_assets}/${half_picture}
    DEPENDS ${source_assets}/${drawing} spider-repack-png
    COMMENT "Rendering ${drawing}")
  list(APPEND pictures ${built_assets}/${picture} ${built_assets}/${half_picture})
endforeach()
add_custom_target(assets DEPENDS ${pictures})
