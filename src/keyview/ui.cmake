target_sources(orvane_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PMLookAndFeel.cpp)
target_sources(orvane_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/KeyView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyEditPainting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetNamePrompt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TuningPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TuningPageTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TuningPagePresets.cpp)
