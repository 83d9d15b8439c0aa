#pragma once
// Everything a stage's content needs.
#include "stage/cat_box.h"
#include "stage/container.h"
#include "stage/givers.h"
#include "stage/inventory_item.h"
#include "stage/panels.h"
#include "stage/scene_root.h"
#include "stage/stage_def.h"
