#pragma once

// The student report window with the real selections summary, field pickers, widths dialog,
// totals and footer in place of their stand-ins.

#include "../prova_alunni.h"

#include "platform/ini/ini.h"
#include "prints/students/fine_pagina_alunni.h"
#include "prints/students/larghezze_alunni.h"
#include "prints/students/riepilogo_selezioni.h"
#include "prints/students/scelta_curricolo.h"
#include "prints/students/scelta_familiari.h"
#include "prints/students/scelta_iscrizioni.h"

#include <functional>

namespace prova_alunni {

class ProvaCampi : public ProvaAlunni {
 protected:
  Estensioni_QVALSTAL conMiei() {
    Estensioni_QVALSTAL e = sostituti();
    e.Vis_Lista_Selezioni = prints::students::Vis_Lista_Selezioni;
    e.Familiar = prints::students::Mostra_Familiar;
    e.Curricul = prints::students::Mostra_Curricul;
    e.Iscrizio = prints::students::Mostra_Iscrizio;
    e.ParamSt = prints::students::Mostra_ParamSt;
    e.Stampa_Totali = prints::students::Stampa_Totali;
    e.Stampa_Fine_Pagina = prints::students::Stampa_Fine_Pagina;
    return e;
  }
  QVALSTAL& apriConMiei() { return apri(QStringLiteral("E"), conMiei()); }

  // The dialog the window shows modally is played by `script`, which must close it.
  template <class D>
  void quando(const QString& nome, std::function<void(D&)> script) {
    host().onModal<D>(nome, std::move(script));
  }

  QString ini(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(fileIniCondiviso(), sezione, chiave, QStringLiteral("<nessuna>"));
  }
};

}  // namespace prova_alunni
