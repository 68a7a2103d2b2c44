/*
 * Moves the arrears parameters between fixed-width strings in Parametri_Form and the boxes of a
 * modal dialog. onLoad cuts elements 2 to 5 into slices, one per box; the lost-focus handlers pad
 * what is typed back to the slice width and look codes up in the database; onUnload joins the
 * slices again, puts them in the same elements and writes them to the shared ini file. Box i is
 * always found at i times the slice width, so every value must keep its exact length, even when
 * empty.
 */
#include "prints/payroll/par_cnl_03.h"

#include "payroll/definizioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

#include <QRegularExpression>

namespace prints::payroll {

using ::payroll::Sezione_Arretrati;

namespace {

// Pads on the left and keeps the last four characters: "12" becomes "0012", and an empty box
// "0000".
QString codiceVoce(const QString& testo) {
  return (QStringLiteral("0000") + testo).right(4);
}
// Qualification codes are text, so they are padded on the right instead: "A1" becomes "A1" and two
// blanks.
QString codiceQualifica(const QString& testo) {
  return testo.left(4).leftJustified(4, QLatin1Char(' '));
}
// Six characters, the comma included: "12,5" becomes "0012,5".
QString aumento(const QString& testo) {
  return (QStringLiteral("000000") + testo).right(6);
}
// Text that is not a number gives 0, which callers treat as no code.
int numeroVoce(const QString& codice) {
  return codice.trimmed().toInt();
}

}  // namespace

// "12", "12," and ",5" pass; "", "," and "1.5" do not.
bool Aumento_Ammesso(const QString& testo) {
  static const QRegularExpression numero(QStringLiteral("^([0-9]+(,[0-9]*)?|,[0-9]+)$"));
  return numero.match(testo).hasMatch();
}

Dialogo_ParCnl03::Dialogo_ParCnl03(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("ParCnl03"),
           QStringLiteral("Parametri per il calcolo degli arretrati su Retribuzioni")),
      ambiente_(ambiente),
      arrays_(arrays) {
  for (const int i : Cod_Comp.indexes()) {
    platform::TextBox& casella = Cod_Comp(i);
    casella.setMaxLength(4);
    casella.onGotFocus = [&casella] { casella.selectAll(); };
    casella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    casella.onLostFocus = [this, i, &casella] {
      casella.setText(codiceVoce(casella.text()));
      // "0000" means an unused row: its description is cleared without a query.
      if (numeroVoce(casella.text()) <= 0) {
        Des_Voved(i).setCaption(QString());
        return;
      }
      const QString descrizione = Leggi_Id_Voce_Retrib(casella.text());
      Des_Voved(i).setCaption(descrizione);
      // An empty description stands for an unknown code, a failed read or a blank text in the
      // table. The code is dropped and the focus comes back; leggi has already told the user about
      // the first two.
      if (descrizione.isEmpty()) {
        casella.setText(QString());
        casella.setFocus();
      }
    };
  }
  for (const int i : Cod_Qual.indexes()) {
    platform::TextBox& casella = Cod_Qual(i);
    casella.setMaxLength(4);
    casella.onGotFocus = [&casella] {
      // The padding blanks are taken off for editing and put back when the box is left.
      casella.setText(casella.text().trimmed());
      casella.selectAll();
    };
    casella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    casella.onLostFocus = [this, i, &casella] {
      casella.setText(codiceQualifica(casella.text()));
      if (casella.text().trimmed().isEmpty()) {
        Des_Q_Voved(i).setCaption(QString());
        return;
      }
      const QString descrizione = Leggi_Id_Qual_Retrib(casella.text());
      Des_Q_Voved(i).setCaption(descrizione);
      if (descrizione.isEmpty()) {
        casella.setText(QString());
        casella.setFocus();
      }
    };
  }
  for (const int i : Apm_2002.indexes()) {
    for (platform::TextBox* casella : {&Apm_2002(i), &Apm_2003(i)}) {
      casella->setMaxLength(6);
      casella->onGotFocus = [casella] { casella->selectAll(); };
      casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
      casella->onLostFocus = [this, casella] {
        // An increase the computation could not read is refused here.
        if (!Aumento_Ammesso(casella->text())) {
          host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                            QStringLiteral("Errore"));
          casella->setFocus();
          return;
        }
        casella->setText(aumento(casella->text()));
      };
    }
  }
  // Ok only closes the window; the saving is in onUnload.
  CmdOk.onClick = [this] { unload(); };
}

// Runs a query with one placeholder and returns the first column of the first row. Only
// platform::Errore is caught here, shown under nomeSub; other exceptions go on to the caller.
QString Dialogo_ParCnl03::leggi(const QString& sql, const QString& codice, const QString& nomeSub) {
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(sql, {codice});
    if (rs.eof()) {
      host().messageBox(QStringLiteral("Il codice indicato non Esiste"), platform::mb::Critical);
      return {};
    }
    const QString testo = rs.text(rs.fieldName(0));
    rs.close();
    return testo;
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return {};
  }
}

QString Dialogo_ParCnl03::Leggi_Id_Voce_Retrib(const QString& codice) {
  return leggi(QStringLiteral("SELECT fs_vret_des FROM tb_sti_voci_retr WHERE fs_vret_id = ?"), codice,
               QStringLiteral("Leggi_Id_Voce_Retrib"));
}

QString Dialogo_ParCnl03::Leggi_Id_Qual_Retrib(const QString& codice) {
  // The box holds the code padded to four characters, while the search uses it without the outer
  // blanks.
  return leggi(QStringLiteral("SELECT fs_liv_desc FROM tb_cnl_cod_liv WHERE fs_liv_id = ?"), codice.trimmed(),
               QStringLiteral("Leggi_Id_Qualifica"));
}

void Dialogo_ParCnl03::onLoad() {
  const QString& voci = arrays_.Parametri_Form[2];
  for (const int i : Cod_Comp.indexes()) {
    // A short string fills the boxes it reaches: with 28 characters, boxes 0 to 6 are set and the
    // loop stops at 7.
    if (i * 4 >= voci.size()) break;
    const QString codice = voci.mid(i * 4, 4);
    Cod_Comp(i).setText(codice);
    if (numeroVoce(codice) > 0) Des_Voved(i).setCaption(Leggi_Id_Voce_Retrib(codice));
  }
  // Exactly 36 characters, nine codes of four: a shorter string gets blanks and a longer one is
  // cut.
  const QString qualifiche = arrays_.Parametri_Form[3].leftJustified(36, QLatin1Char(' '), true);
  for (const int i : Cod_Qual.indexes()) {
    const QString codice = qualifiche.mid(i * 4, 4);
    Cod_Qual(i).setText(codice);
    if (!codice.trimmed().isEmpty()) Des_Q_Voved(i).setCaption(Leggi_Id_Qual_Retrib(codice));
  }
  for (const int i : Apm_2002.indexes()) {
    Apm_2002(i).setText(arrays_.Parametri_Form[4].mid(i * 6, 6));
    Apm_2003(i).setText(arrays_.Parametri_Form[5].mid(i * 6, 6));
  }
}

void Dialogo_ParCnl03::onUnload() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  QString voci;
  // Padded again here, since a box that has not lost the focus may still hold raw text.
  for (const int i : Cod_Comp.indexes()) voci += codiceVoce(Cod_Comp(i).text());
  QString qualifiche;
  for (const int i : Cod_Qual.indexes()) qualifiche += codiceQualifica(Cod_Qual(i).text());
  // A box left with a refused value keeps the increase it had.
  const auto aumenti = [](const platform::ControlArray<platform::TextBox>& caselle, const QString& prima) {
    QString testo;
    for (const int i : caselle.indexes()) {
      const QString t = caselle(i).text();
      // The old slice is padded as well, so a missing one becomes "000000" and the later ones stay
      // in place.
      testo += Aumento_Ammesso(t) ? aumento(t) : aumento(prima.mid(i * 6, 6));
    }
    return testo;
  };
  // Both strings are made before the loop below replaces the elements they fall back on.
  const QString dal2004 = aumenti(Apm_2002, arrays_.Parametri_Form[4]);
  const QString dal2005 = aumenti(Apm_2003, arrays_.Parametri_Form[5]);
  const std::pair<const char*, QString> chiavi[] = {
      {"Voci_Retri", voci}, {"Qualifiche", qualifiche}, {"Aum_010104", dal2004}, {"Aum_010205", dal2005}};
  // The order of chiavi is tied to the elements: key k goes to Parametri_Form[k + 2].
  for (std::size_t k = 0; k < 4; ++k) {
    arrays_.Parametri_Form[k + 2] = chiavi[k].second;
    shell::Scrive_Ini(ambiente_, Sezione_Arretrati, QString::fromLatin1(chiavi[k].first), chiavi[k].second, file);
  }
}

void Mostra_ParCnl03(platform::Ambiente& ambiente, output::Array_Stampa& arrays) {
  Dialogo_ParCnl03 dialogo(ambiente, arrays);
  ambiente.host().showModal(dialogo);
}

}  // namespace prints::payroll
