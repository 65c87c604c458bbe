#include "commandline/Types.CommandLineItem.h"

void TCommandLineItem::Reset()
{
    *this = TCommandLineItem();
}
