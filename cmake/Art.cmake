# Turns the SVG sources in art/ into the pictures of the application folder.

set(VORLAX_ART_DIR ${PROJECT_SOURCE_DIR}/art)
set(VORLAX_FONT ${VORLAX_ART_DIR}/fonts/Play-Bold.ttf)

# Runs a command of the packer whenever `source`, or anything it borrows from, changes. Further arguments are
# the other files that the command writes.
function(vorlax_pack command source output)
    file(RELATIVE_PATH name ${VORLAX_ART_DIR} ${source})
    set(record ${CMAKE_CURRENT_BINARY_DIR}/art/${name})
    # The depfile cannot notice a new source, so the folder's listing is a dependency too.
    file(GLOB listing CONFIGURE_DEPENDS ${source}/*.svg)
    file(CONFIGURE OUTPUT ${record}.list CONTENT "${listing}")
    add_custom_command(OUTPUT ${output} ${ARGN}
                       COMMAND vorlax-pack ${command} ${VORLAX_FONT} ${source} ${output} ${record}.d
                       DEPENDS vorlax-pack ${VORLAX_FONT} ${record}.list
                       DEPFILE ${record}.d
                       COMMENT "Packing art/${name}"
                       VERBATIM)
endfunction()

# Lets `target` include "embedded/<name>.h", which defines art/embedded/<name>.svg as the string k<name>.
function(vorlax_embed_svg target name)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded/${name}.h)
    vorlax_pack(embed ${VORLAX_ART_DIR}/embedded/${name}.svg ${header})
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()

# The names of the folders directly below `parent` that hold SVG sources.
function(vorlax_art_folders result parent)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*/*.svg)
    list(TRANSFORM folders REPLACE "/.*" "")
    list(REMOVE_DUPLICATES folders)
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(vorlax_app_art)
    set(assets ${VORLAX_APP_DIR}/assets)

    vorlax_art_folders(sheets ${VORLAX_ART_DIR})
    list(REMOVE_ITEM sheets embedded particles parts)
    foreach(sheet ${sheets})
        string(REGEX REPLACE "^background[0-9]$" background folder ${sheet})
        set(stem ${assets}/spritesheets/${folder}/${sheet})
        vorlax_pack(sheet ${VORLAX_ART_DIR}/${sheet} ${stem}.png ${stem}.json)
        list(APPEND products ${stem}.png)
    endforeach()

    vorlax_art_folders(libraries ${VORLAX_ART_DIR}/symbols)
    foreach(library ${libraries})
        vorlax_pack(symbols ${VORLAX_ART_DIR}/symbols/${library} ${assets}/symbols/${library}.sym)
        list(APPEND products ${assets}/symbols/${library}.sym)
    endforeach()

    file(GLOB particles CONFIGURE_DEPENDS ${VORLAX_ART_DIR}/particles/*.svg)
    foreach(particle ${particles})
        get_filename_component(name ${particle} NAME_WE)
        vorlax_pack(picture ${particle} ${assets}/particles/${name}.png)
        list(APPEND products ${assets}/particles/${name}.png)
    endforeach()

    add_custom_target(app_art ALL DEPENDS ${products})
    add_dependencies(app_folder app_art)
endfunction()

vorlax_app_art()
vorlax_app_files(app_particles ${VORLAX_ART_DIR}/particles assets/particles *.pex)
vorlax_app_files(app_fonts ${VORLAX_ART_DIR}/fonts assets/fonts *.ttf)
