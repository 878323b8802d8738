#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
