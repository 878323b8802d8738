#pragma once

// The engine's core, which nearly every file needs and every layer precompiles. Picture, canvas, input, sound and
// animation have headers of their own.

#include "engine/app/Application.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Lists.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/data/Class.h"
#include "engine/data/Codecs.h"
#include "engine/data/DataEvent.h"
#include "engine/data/Json.h"
#include "engine/math/Curve.h"
#include "engine/math/Numbers.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <variant>
