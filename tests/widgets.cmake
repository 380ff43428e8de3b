# Tests of the text boxes, the choice box and the menu.
blastfield_test(widgets_test DISPLAY)
blastfield_test(widgets_input_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
