#pragma once

// The settings mirrors of the data module: the OV_Sabitler (SBT_), ZEVSABIT (SB_) and export-field
// fields. TDM1 inherits them, so they read as DM1->SBT_... everywhere.
struct TDM1Ayarlar {};
