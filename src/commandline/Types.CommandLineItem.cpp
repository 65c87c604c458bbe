/*
 * Holds one command step. Reset assigns a fresh default item; Shown and SecretMask mask secrets
 * only for bkyoutubedl steps.
 */
#include "commandline/Types.CommandLineItem.h"

#include "commandline/Commandline.Arguments.h"

void TCommandLineItem::Reset()
{
    *this = TCommandLineItem();
}

QString TCommandLineItem::Shown() const
{
    // ShownCmd takes precedence when set, because it names the account and proxy instead of the
    // config file.
    if (!ShownCmd.isEmpty())
        return ShownCmd;
    return Backend == bkyoutubedl ? MaskSecrets(Cmd) : Cmd;
}

TSecretMask TCommandLineItem::SecretMask() const
{
    TSecretMask mask;
    if (Backend != bkyoutubedl)
        return mask;
    // Secrets can appear both in the config file's options and in Cmd, so both feed the mask.
    mask.Add(SecretMaskOf(ConfigOptions));
    mask.Add(SecretMaskOf(Cmd));
    return mask;
}
