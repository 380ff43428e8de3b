# Tests of the shapes: their drawing calls, the window's shape list and a few
# pixels read back from real paintings.
blastfield_test(shape_test)
blastfield_test(lines_test)
blastfield_test(curves_test)
blastfield_test(window_shapes_test DISPLAY)
blastfield_test(pixel_test DISPLAY)
