// Beside loader.cpp: its own folder.
#pragma once
