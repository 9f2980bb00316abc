target_sources(orvane_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PMLookAndFeel.cpp)
