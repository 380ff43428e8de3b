// Graph: the colour type and every shape of the layer, in one include.
#pragma once

#include "Color.h"
#include "Curves.h"
#include "Graphs.h"
#include "Image.h"
#include "Lines.h"
#include "Point.h"
#include "Shape.h"
