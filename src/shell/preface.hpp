#pragma once

#include "shell/screen.hpp"

// The four preface pages, each waiting for a key. Ends with colours 7 on 0.
void showPreface(Ui& ui);
