/*
 * Fills the combo box of the requested mode, hides the other mode's frame on load, and keeps the
 * outcome in risposta_. Both buttons set risposta_ before closing the form, and a refused choice
 * or an unconfirmed exit leaves it open.
 */
#include "textbooks/sce_cla.h"

#include "platform/forms/host.h"
#include "textbooks/chiavi_libri.h"
#include "textbooks/importa_aie.h"

namespace textbooks {

Sce_Cla::Sce_Cla(platform::Host& host, int modo, const QStringList& voci, const QString& origine)
    : Form(host, QStringLiteral("Sce_Cla"), QStringLiteral("Scelta CLassi e Materie ")), modo_(modo) {
  platform::ComboBox& lista = modo == Modo_Classe ? Cla_Des : Mat_Des;
  for (const QString& voce : voci) {
    // The first empty entry ends the list: {"A", "", "B"} loads only "A".
    if (voce.isEmpty()) break;
    lista.addItem(voce);
  }
  (modo == Modo_Classe ? Cla_Ori : Mat_Ori).setCaption(origine);
  CmdOk.setDefault(true);
  CmdOk.onClick = [this] { conferma(); };
  Cmd_Fine.onClick = [this] { fine(); };
}

void Sce_Cla::onLoad() {
  if (modo_ == Modo_Classe) Materie.setVisible(false);
  if (modo_ == Modo_Materia) Classi.setVisible(false);
  risposta_.clear();
}

void Sce_Cla::conferma() {
  if (modo_ == Modo_Classe) {
    // No selection and an entry that yields no key both become nullopt, so one message covers
    // them.
    const auto chiave = Cla_Des.listIndex() < 0 ? std::nullopt : Chiave_Da_Voce_Classe(Cla_Des.text());
    if (!chiave) {
      host().messageBox(QStringLiteral("Occorre scegliere la classe di destinazione."),
                        platform::mb::Critical);
      Cla_Des.setFocus();
      return;
    }
    risposta_ = chiave->Classe_Id;
  } else if (modo_ == Modo_Materia) {
    if (Mat_Des.listIndex() < 0) {
      host().messageBox(QStringLiteral("Occorre scegliere la materia di destinazione."),
                        platform::mb::Critical);
      Mat_Des.setFocus();
      return;
    }
    // Unlike the class branch, the extracted value is stored without a further check.
    risposta_ = Materia_Da_Voce(Mat_Des.text());
  }
  host().closeForm(*this);
}

void Sce_Cla::fine() {
  // Any answer but Yes returns to the active list with risposta_ unchanged.
  if (host().messageBox(QStringLiteral("Confermi l'abbandono del Lavoro ?"), platform::mb::YesNo,
                        QStringLiteral("Importazione Libri")) != platform::mb::Yes) {
    (modo_ == Modo_Classe ? Cla_Des : Mat_Des).setFocus();
    return;
  }
  risposta_ = Risposta_Abbandono;
  host().closeForm(*this);
}

}  // namespace textbooks
