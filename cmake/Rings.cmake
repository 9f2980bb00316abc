# The editor's code is built in rings, inside out: model, protocol, platform, link, editor, pages,
# trafficlog, app.
# Each folder is one library whose include root holds only that folder, so a file sees only the
# folders its library links: an include that runs back up a ring, or across page folders, does not
# compile. Includes keep the folder's path ("model/OrganModel.h", "pages/tuning/KeyView.h").
#
#   orvane_add_library(<target> <folder under src> SOURCES <files> [LINKS <targets>])
#
# Every library made here is listed in the global property ORVANE_LIBRARIES (the fuzz build
# instruments them, the sanitizer variants copy them).
function(orvane_add_library target folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})

    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})

    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE orvane_warnings)
    set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${target})
endfunction()
