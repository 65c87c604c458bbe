#include "Types.CommandLineItem.h"

void TCommandLineItem::Reset()
{
    *this = TCommandLineItem();
}
