// The functions behind the host's commands. Each throws CommandCancelled on Escape, and
// CommandError when it cannot do its work.

#pragma once

namespace host {

void NewCommand();
void OpenCommand();
void SaveCommand();
void SaveAsCommand();
void CloseCommand();
void QuitCommand();
void UndoCommand();
void RedoCommand();
void EraseCommand();
void MoveCommand();
void CopyCommand();
void RotateCommand();
void MirrorCommand();
void ExplodeCommand();
void RegionCommand();
void InsertCommand();
void XrefCommand();
void UcsCommand();
void LayoutCommand();
void ModelSpaceCommand();
void PaperSpaceCommand();
void ShadeModeCommand();
void ViewPointCommand();
void ZoomCommand();
void RegenCommand();
void SetVarCommand();
void MenuLoadCommand();

}  // namespace host
