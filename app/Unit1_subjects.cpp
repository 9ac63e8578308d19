#include "app/Unit1.h"

void TForm1::CHARGE_MAILExecute() {}
void TForm1::SAUVE_MAILExecute() {}
void TForm1::MSG_SAVEExecute() {}
void TForm1::SIGN_SAVEExecute() {}
void TForm1::ComboObjetClick() {}
void TForm1::ComboObjetExit() {}
void TForm1::Supprimer1Click() {}
