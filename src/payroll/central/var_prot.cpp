/*
 * Edits four fixed-position parts of a text reference through a modal dialog. The reference is cut
 * into boxes when the form loads, checked when it is asked to close, and written back in place
 * when it unloads; the caller then receives the updated text. The form's own copy of the reference
 * carries the data between these steps, so characters outside the four parts survive the round
 * trip.
 */
#include "payroll/central/var_prot.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "platform/forms/keys.h"
#include "shell/tasti.h"

#include <QDate>

namespace payroll::cedolino_unico {

namespace Riferimento_Nomina {

QString Scrivi(const QString& riferimento, const QString& protocollo, const QString& data_nomina,
               const QString& inizio, const QString& fine) {
  QString r = riferimento;
  // Pads or cuts the value to the field width, then overwrites in place. Protocol "123" fills
  // positions 1 to 6 as "123" and three blanks. The size test keeps a short reference from
  // growing: with 30 characters, the start date gets only its first 8, at 22 to 29.
  const auto metti = [&r](int posizione, int larghezza, const QString& valore) {
    const QString campo = valore.leftJustified(larghezza, QLatin1Char(' '), true);
    for (int i = 0; i < larghezza && posizione + i < r.size(); ++i) r[posizione + i] = campo.at(i);
  };
  metti(Pos_Protocollo, Lun_Protocollo, protocollo);
  metti(Pos_Data_Nomina, Lun_Data, data_nomina);
  metti(Pos_Inizio, Lun_Data, inizio);
  metti(Pos_Fine, Lun_Data, fine);
  return r;
}

}  // namespace Riferimento_Nomina

namespace {

namespace RN = Riferimento_Nomina;

// A date of the reference as a box can show it: a text that is neither blank nor a date opens the
// box empty.
QString dataPerCasella(const QString& testo) {
  return platform::DateBox::maskedText(testo.trimmed());
}

// The appointment date as it is written back: day and month with two digits, the year with four; a
// text that is not a date as it stands.
QString dataNormalizzata(const QString& testo) {
  // Both patterns are tried so that days and months are read with or without a leading zero:
  // 5/3/2024 becomes 05/03/2024.
  for (const char* formato : {"d/M/yyyy", "dd/MM/yyyy"}) {
    const QDate d = QDate::fromString(testo.trimmed(), QString::fromLatin1(formato));
    if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
  }
  return testo;
}

}  // namespace

Var_Prot::Var_Prot(platform::Ambiente& ambiente, const QString& nome, const QString& riferimento)
    : Form(ambiente.host(), QStringLiteral("Var_Prot"), Titolo),
      ambiente_(ambiente),
      nome_(nome),
      riferimento_(riferimento) {
  Dt_Prot.add(Dt_Prot0);
  Dt_Prot.add(Dt_Prot1);
  Dt_Prot.add(Dt_Prot2);
  T_Prot.setMaxLength(RN::Lun_Protocollo);
  T_Prot.onGotFocus = [this] { T_Prot.selectAll(); };
  for (const int i : Dt_Prot.indexes()) {
    platform::DateBox& d = Dt_Prot(i);
    d.onGotFocus = [&d] { d.selectAll(); };
    shell::Tasti_Data(ambiente_, d);
  }
  CmdOK.setDefault(true);
  CmdOK.onClick = [this] { unload(); };
  // Escape closes as the close box does, through the same checks.
  for (platform::Control* c : controls()) {
    // Wraps the handler already on the control and passes other keys to it. A handler assigned
    // after this loop would replace the Escape handling.
    c->onKeyDown = [this, prima = c->onKeyDown](int& codice, int maiuscole) {
      if (codice == platform::keys::Escape) {
        codice = 0;
        unload();
        return;
      }
      if (prima) prima(codice, maiuscole);
    };
  }
}

Var_Prot::~Var_Prot() = default;

QString Var_Prot::mostra(platform::Ambiente& ambiente, const QString& nome, const QString& riferimento) {
  Var_Prot dialogo(ambiente, nome, riferimento);
  // Returns once the dialog is closed; by then onUnload has updated the reference read below.
  ambiente.host().showModal(dialogo);
  return dialogo.riferimento();
}

void Var_Prot::onLoad() {
  const QString inizio = riferimento_.mid(RN::Pos_Inizio, RN::Lun_Data);
  const QString fine = riferimento_.mid(RN::Pos_Fine, RN::Lun_Data);
  Lb_Nome.setCaption(nome_);
  Dt_Prot1.setText(dataPerCasella(inizio));
  Dt_Prot2.setText(dataPerCasella(fine));
  Lb_Per.setCaption(QStringLiteral("Nomina dal ") + inizio + QStringLiteral(" al ") + fine);
  T_Prot.setText(riferimento_.mid(RN::Pos_Protocollo, RN::Lun_Protocollo).trimmed());
  const QString nomina = riferimento_.mid(RN::Pos_Data_Nomina, RN::Lun_Data).trimmed();
  if (!nomina.isEmpty()) Dt_Prot0.setText(dataPerCasella(nomina));
  // Proposes the start of service when no appointment date could be shown, so Dt_Prot1 must be
  // filled first.
  if (Dt_Prot0.isEmpty() && !inizio.trimmed().isEmpty()) Dt_Prot0.setText(Dt_Prot1.text());
}

// Stops at the first missing entry and puts the focus there, so the user sees one message at a
// time.
bool Var_Prot::controlla() {
  if (T_Prot.text().trimmed().isEmpty()) {
    host().messageBox(Messaggio_Protocollo, platform::mb::Information, caption());
    T_Prot.setFocus();
    return false;
  }
  if (Dt_Prot0.isEmpty()) {
    host().messageBox(Messaggio_Data, platform::mb::Information, caption());
    Dt_Prot0.setFocus();
    return false;
  }
  return true;
}

void Var_Prot::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  // Only closing by code or by the close box is checked; other modes are let through.
  if (mode != platform::UnloadMode::Code && mode != platform::UnloadMode::ControlMenu) return;
  if (!controlla()) cancel = true;
}

void Var_Prot::onUnload() {
  riferimento_ = RN::Scrivi(riferimento_, T_Prot.text(), dataNormalizzata(Dt_Prot0.text()), Dt_Prot1.text(),
                            Dt_Prot2.text());
}

}  // namespace payroll::cedolino_unico
