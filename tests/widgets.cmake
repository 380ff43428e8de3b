# Tests of the text boxes, the choice box and the menu.
blastfield_test(widgets_test DISPLAY)
