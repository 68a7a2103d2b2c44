/*
 * Lets the user edit one year's parameters for the returns and saves them. Apri_ParDm10 reads the
 * values, shows the form modally and hands the written texts back to its caller after a confirmed
 * save. The constructor attaches the key and focus handlers, and onLoad hides what the calling
 * mode does not use and fills the boxes. Leaving a box normalises its text and, for most codes,
 * looks it up in the database, emptying the box when nothing is found. ok() makes the final checks
 * in order, gathers the boxes through Valori() and closes the form once the write has succeeded.
 */
#include "returns/par_dm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace returns {

namespace {

namespace codici = platform::codici;

// The last n characters of n zeros followed by the text.
QString zeri(const QString& testo, int n) {
  // A short text is filled on the left and a long one loses its left end: with n = 4, "12" gives
  // "0012" and "12345" gives "2345".
  return (QString(n, QLatin1Char('0')) + testo).right(n);
}

// The last argument makes leftJustified cut as well as pad, so the result has exactly the asked
// width.
QString aLarghezza(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

double valore(const QString& testo) {
  return shell::Valore_Iniziale(testo.trimmed());
}

// One row of a host table by its key: the description the dialog shows beside the code, empty when
// there is no such row. An error other than a missing row is told under the lookup's name and the
// description is then empty.
QString descrizione(platform::Ambiente& ambiente, const char* nome, const QString& sql, const QString& codice,
                    const std::function<QString(const platform::db::Recordset&)>& testo) {
  try {
    // The code travels as a bound value, apart from the SQL text, so quotes in it cannot change
    // the statement.
    const platform::db::Recordset rs = ambiente.connessione().query(sql, {codice});
    if (rs.eof()) return QString();
    return testo(rs);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QString::fromLatin1(nome), e);
  }
  return QString();
}

QString istituto(platform::Ambiente& ambiente, const QString& codice) {
  return descrizione(ambiente, "Leggi_Id_Scuola_Istituto",
                     QStringLiteral("SELECT fs_user_tipo, fs_user_nome, fs_user_cod_mec FROM tb_usr_user "
                                    "WHERE fs_user_id = ?"),
                     codice, [](const platform::db::Recordset& rs) {
                       return rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
                              rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") +
                              QStringLiteral(" - Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
                     });
}

// Callers test the description for emptiness, so a row with an empty description counts for them
// as a missing one.
QString ritenuta(platform::Ambiente& ambiente, const QString& codice) {
  return descrizione(
      ambiente, "Leggi_Id_Ritenute",
      QStringLiteral("SELECT fs_des_rit_des FROM tb_sti_des_rit WHERE fs_des_rit_id = ?"), codice,
      [](const platform::db::Recordset& rs) { return rs.text(QStringLiteral("fs_des_rit_des")); });
}

QString nomeDipendente(platform::Ambiente& ambiente, const QString& codice) {
  return descrizione(ambiente, "Leggi_Id_Dipendente",
                     QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"),
                     codice, [](const platform::db::Recordset& rs) {
                       // The blank between the names is added even when both are empty, so an
                       // existing row gives a non-empty text and counts as found.
                       return rs.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
                              rs.text(QStringLiteral("fs_dip_nome")).trimmed();
                     });
}

// Liquidations and pay structures tell a code they do not know.
QString conMessaggio(platform::Ambiente& ambiente, const char* nome, const QString& sql,
                     const QString& colonna, const QString& codice) {
  // Set by the reader, which runs when a row exists: a known code with an empty description
  // therefore brings no message. After a failed query it stays false, and the message follows that
  // of the error.
  bool trovato = false;
  const QString d = descrizione(ambiente, nome, sql, codice, [&](const platform::db::Recordset& rs) {
    trovato = true;
    return rs.text(colonna);
  });
  if (!trovato) {
    ambiente.host().messageBox(ParDm10::Codice_Non_Esiste, platform::mb::Critical, shell::Titolo_Suite);
  }
  return d;
}

QString liquidazione(platform::Ambiente& ambiente, const QString& codice) {
  return conMessaggio(ambiente, "Leggi_Id_Liquidazioni",
                      QStringLiteral("SELECT fs_liq_des FROM tb_sti_liq WHERE fs_liq_id = ?"),
                      QStringLiteral("fs_liq_des"), codice);
}

QString struttura(platform::Ambiente& ambiente, const QString& codice) {
  return conMessaggio(ambiente, "Leggi_Id_Strutture",
                      QStringLiteral("SELECT fs_strl_des FROM tb_sti_stru_liq WHERE fs_strl_id = ?"),
                      QStringLiteral("fs_strl_des"), codice);
}

// An exception that is not a platform::Errore has no number of its own and is told as
// Errore_Interno.
long numeroErrore(const std::exception& e) {
  if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) return errore->numero();
  return shell::Errore_Interno;
}

}  // namespace

QString Testo_Errore_Lettura_Parametri(long numero) {
  return QStringLiteral("Si è verificato l'errore") + shell::Str(numero) +
         QStringLiteral(" in leggi_Parametri_Anno");
}

// Turns a typed rate into four digits of hundredths. "24,5" gives "2450", "5" gives "0500" and an
// empty box "0000"; an empty result means that the text was refused.
QString Testo_Aliquota(const QString& testo) {
  static const QRegularExpression numero(QStringLiteral("^\\+?(\\d+(,\\d*)?|,\\d+)$"));
  const QString t = testo.trimmed();
  if (t.isEmpty()) return QStringLiteral("0000");
  // The pattern asks for at least one digit, so "+" or "," alone is refused here.
  if (!numero.match(t).hasMatch()) return QString();
  bool valido = false;
  QString punto = t;
  punto.replace(QLatin1Char(','), QLatin1Char('.'));
  if (punto.startsWith(QLatin1Char('+'))) punto.remove(0, 1);
  if (punto.startsWith(QLatin1Char('.'))) punto.prepend(QLatin1Char('0'));
  const double v = punto.toDouble(&valido);
  if (!valido) return QString();
  // Below 100 the number is a rate to be multiplied; from 100 up it is taken as hundredths
  // already, so "2450" stays 2450 when the box is left again. Rounding matters because a product
  // such as 0.29 * 100 can fall just under 29 and the cast would drop the fraction.
  const double centesimi = std::round(v < 100 ? v * 100 : v);
  // Keeps the result within four digits: "99,999" rounds to 10000 and is refused.
  if (centesimi > 9999) return QString();
  return QString::number(static_cast<int>(centesimi)).rightJustified(4, QLatin1Char('0'));
}

QStringList Codici_Dipendente_Da_Provare(const QString& codice) {
  QStringList codici{codice};
  // The code as typed comes first, then its longer zero-filled forms: "123" is followed by "0123",
  // "00123" and "000123", while "12345" is followed by "012345" alone.
  for (const int n : {4, 5, 6})
    if (n > codice.size()) codici << zeri(codice, n);
  return codici;
}

// Builds the six boxes of one INPS position. The ordinary and accessory arrays share labels,
// widths and layout, and differ in the hint of the first box.
platform::ControlArray<platform::TextBox> ParDm10::posizione(const QString& nome, platform::Frame& cornice,
                                                             bool accessoria) {
  return addArray<platform::TextBox>(
      {.name = nome, .frame = &cornice}, 0, 5, [accessoria](platform::ControlSpec& spec) {
        static const char* const etichette[] = {"Matricola INPS",          "Sede Competente",
                                                "Cod. Stat.Contrib.(CSC)", "Cod. Autorizzazione (CA)",
                                                "Cod. Dipendenti T.Pieno", "Cod. Dipendenti P.Time"};
        static const char* const suggerimenti[] = {
            "",
            "Sede INPS competente (es. 3600)",
            "Codice Statistico (Es.30101)",
            "Codice autorizzazione (es. 1Y6B6N6W8H)",
            "Codice per la rilevazione del personale a Tempo Pieno (Es. 2710)",
            "Codice per la rilevazione del personale a Part-Time (Es.Y710)"};
        const int i = spec.index;
        spec.label = QString::fromUtf8(etichette[i]);
        // Index 0 takes its hint from accessoria, which is why the first entry of suggerimenti is
        // empty.
        spec.hint = i > 0 ? QString::fromUtf8(suggerimenti[i])
                    : accessoria
                        ? QStringLiteral(
                              "Matricola INPS  per le competenze accessorie. Va lasciata vuota se la "
                              "Scuola ha un'unica matricola")
                        : QStringLiteral("Matricola INPS  per le competenze ordinarie");
        // Two boxes per row: index 3 falls in row 1, column 1.
        spec.grid = {.row = i / 2, .column = i % 2, .width = Larghezze_Posizione[std::size_t(i)]};
      });
}

ParDm10::ParDm10(platform::Ambiente& ambiente, int Par_Dialogo, int Modo_Chiamata,
                 const Parametri_Anno& valori, int /*annoLetto*/)
    : Form(ambiente.host(), QStringLiteral("ParDm10"), Titolo),
      ambiente_(ambiente),
      anno_(Par_Dialogo),
      modo_(Modo_Chiamata),
      valori_(valori) {
  const auto numerico = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  const auto testo = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // The handler keeps a reference to the box, not a copy, so it acts on the live control and must
  // not outlast it.
  const auto evidenzia = [](platform::TextBox& campo) { campo.onGotFocus = [&campo] { campo.selectAll(); }; };

  // Institute and withholding codes have four characters, the two employee codes up to six;
  // lasciaGenerale pads the first kind to the same four.
  static constexpr int larghezzeGenerali[] = {4, 6, 4, 6};
  for (const int i : Par_Gen.indexes()) {
    platform::TextBox& campo = Par_Gen(i);
    evidenzia(campo);
    if (i < 4) {
      campo.setMaxLength(larghezzeGenerali[i]);
      campo.onKeyPress = numerico;
      campo.onLostFocus = [this, i] { lasciaGenerale(i); };
    } else {
      campo.onKeyPress = testo;
      campo.onLostFocus = [&campo] {
        QString t = campo.text().trimmed().toUpper();
        // The folder always ends with a backslash, so an empty box becomes a single "\", a value
        // ok() refuses.
        if (!t.endsWith(QLatin1Char('\\'))) t += QLatin1Char('\\');
        campo.setText(t);
      };
    }
  }
  Cod_Ateco.setMaxLength(6);
  Cod_Ateco.onKeyPress = numerico;
  evidenzia(Cod_Ateco);
  // An empty box becomes "000000" on leaving.
  Cod_Ateco.onLostFocus = [this] { Cod_Ateco.setText(zeri(Cod_Ateco.text(), 6)); };
  Tp_Contr.setMaxLength(2);
  Tp_Contr.onKeyPress = numerico;
  Tp_Contr.onGotFocus = [this] {
    // Proposes 71 when the box is entered empty; a value already there is kept.
    if (Tp_Contr.text().isEmpty()) Tp_Contr.setText(QStringLiteral("71"));
    Tp_Contr.selectAll();
  };
  Tp_Contr.onLostFocus = [this] { Tp_Contr.setText(zeri(Tp_Contr.text(), 2)); };
  Data_Carica.onGotFocus = [this] { Data_Carica.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Carica);

  for (auto* posizione : {&Par_Cor, &Par_Cac}) {
    for (const int i : posizione->indexes()) {
      platform::TextBox& campo = (*posizione)(i);
      const int larghezza = Larghezze_Posizione[std::size_t(i)];
      campo.setMaxLength(larghezza);
      // The text is held padded to its full width. The blanks are taken off on entry, so that they
      // do not use up the maximum length while typing, and put back on leaving.
      campo.onGotFocus = [&campo] {
        campo.setText(campo.text().trimmed());
        campo.selectAll();
      };
      campo.onLostFocus = [&campo, larghezza] {
        campo.setText(aLarghezza(campo.text().toUpper(), larghezza));
      };
    }
  }
  for (const int i : Altre_770.indexes()) {
    platform::TextBox& campo = Altre_770(i);
    // Indexes 0 to 12 hold four-character liquidation codes, 13 and 14 fiscal codes of eleven.
    campo.setMaxLength(i < 13 ? 4 : 11);
    campo.onKeyPress = numerico;
    evidenzia(campo);
    campo.onLostFocus = [this, i] { lasciaLiquidazione(i); };
  }
  for (const int i : Rit_Espero.indexes()) {
    Rit_Espero(i).setMaxLength(4);
    Rit_Espero(i).onKeyPress = numerico;
    evidenzia(Rit_Espero(i));
    Rit_Espero(i).onLostFocus = [this, i] { lasciaEspero(i); };
  }
  for (const int i : Al_Cococo.indexes()) {
    // The first eight boxes are rates, with room for a comma as in "24,50". The ninth is the year,
    // and gets no check on leaving.
    Al_Cococo(i).setMaxLength(i < 8 ? 5 : 4);
    Al_Cococo(i).onKeyPress = numerico;
    evidenzia(Al_Cococo(i));
    if (i < 8) Al_Cococo(i).onLostFocus = [this, i] { lasciaAliquota(i); };
  }
  for (const int i : str_V1.indexes()) {
    str_V1(i).setMaxLength(4);
    str_V1(i).onKeyPress = numerico;
    evidenzia(str_V1(i));
    str_V1(i).onLostFocus = [this, i] { lasciaStruttura(i); };
  }
  CmdOK.onClick = [this] { ok(); };
  CmdAnnulla.setCancel(true);
  // Closes without setting confermato_, so Apri_ParDm10 returns false and leaves the caller's
  // parameters alone.
  CmdAnnulla.onClick = [this] { unload(); };
}

void ParDm10::onLoad() {
  setCaption(Titolo + QString::number(anno_));
  const Parametri_Anno& v = valori_;

  // The layout of the caller.
  if (modo_ == 1) {
    // Hiding changes the view, not the data: the hidden boxes are still filled below and read back
    // by Valori(), so their stored values survive a save from this mode.
    Tp_Contr.setVisible(false);
    Ordina_x_Struttura.setVisible(false);
    Non_Rileva_Enti_Versanti.setVisible(false);
    Si_Retr_Eff.setVisible(false);
    Frm_Aliquote.setVisible(false);
    Frm_V1.setVisible(false);
    Frm_No_Dma.setVisible(false);
    Frm_Arretrati.setVisible(false);
    Frm_Espero.setVisible(false);
    Altre_770(14).setVisible(false);
  } else {
    Si_Inps.setVisible(false);
    Frm_770.setCaption(QStringLiteral(
        "Codici delle liquidazioni relative alle competenze ordinarie su rilevazioni Dm10 e Emens"));
  }

  for (int i = 0; i < 4; ++i) Par_Gen(i).setText(v.Par_Gen[std::size_t(i)]);
  // Institute, head of institute, INPS sender, INPS withholding, each looked up as stored.
  const std::pair<int, QString (*)(platform::Ambiente&, const QString&)> letture[] = {
      {0, istituto}, {1, nomeDipendente}, {3, nomeDipendente}, {2, ritenuta}};
  // An empty code is not looked up. The descriptions use the text as stored, without the zero
  // filling that lasciaGenerale applies.
  for (const auto& [i, leggi] : letture)
    if (!Par_Gen(i).text().isEmpty()) Des_Gen(i).setCaption(leggi(ambiente_, Par_Gen(i).text()));
  for (int i = 0; i < 6; ++i) {
    Par_Cor(i).setText(v.Par_Cor[std::size_t(i)]);
    Par_Cac(i).setText(v.Par_Cac[std::size_t(i)]);
  }
  Par_Gen(4).setText(v.Path_Files);
  Cod_Ateco.setText(v.Cod_Ateco);
  Ordina_x_Struttura.setValue(v.Ordina_x_Struttura ? 1 : 0);
  Non_Rileva_Enti_Versanti.setValue(v.Non_Rileva_Enti_Versanti ? 1 : 0);
  Si_Retr_Eff.setValue(v.Si_Retr_Eff ? 1 : 0);
  Tp_Contr.setText(v.Tp_Contr);
  for (int i = 0; i < 8; ++i) Al_Cococo(i).setText(v.Al_Cococo[std::size_t(i)]);
  // The rates are the dialog's year's: its year box shows that year, and "&Ok" stores it.
  Al_Cococo(8).setText(QString::number(anno_));
  // Disabled so that the year cannot be typed over; Valori() still reads it as the ninth element.
  Al_Cococo(8).setEnabled(false);
  for (int i = 0; i < 40; ++i) str_V1(i).setText(v.str_V1[std::size_t(i)]);
  for (int i = 0; i < 3; ++i) Rit_Espero(i).setText(v.Rit_Espero[std::size_t(i)]);
  // A stored date the box cannot show leaves it empty: "&Ok" then asks for one.
  if (!v.Data_Carica.isEmpty() && platform::DateBox::isPossibleDate(v.Data_Carica)) {
    try {
      Data_Carica.setText(v.Data_Carica);
    } catch (const platform::Errore&) {
      Data_Carica.setText(QString());
    }
  }
  for (int i = 0; i < 15; ++i) Altre_770(i).setText(v.Altre_770[std::size_t(i)]);
  Si_Inps.setValue(v.Si_Inps ? 1 : 0);
  // The arrears are those of the dialog's year, under which the values are saved, even when the
  // values shown were proposed from the year before.
  Anno(0).setCaption(QString::number(anno_ - 1));
  Anno(1).setCaption(QString::number(anno_ - 2));
}

// Empties the box and takes the focus back, so an unknown code does not stay in the form.
void ParDm10::rifiuta(platform::TextBox& campo) {
  campo.setText(QString());
  campo.setFocus();
}

void ParDm10::lasciaGenerale(int i) {
  platform::TextBox& campo = Par_Gen(i);
  QString t = campo.text().trimmed();
  campo.setText(t);
  // An empty or zero code is refused with no lookup, and the old description goes with it.
  if (valore(t) <= 0) {
    Des_Gen(i).setCaption(QString());
    rifiuta(campo);
    return;
  }
  QString d;
  if (i == 0) {
    // The filled form is the one searched, and also the one put in the box when it is found.
    t = zeri(t, 4);
    d = istituto(ambiente_, t);
  } else if (i == 2) {
    t = zeri(t, 4);
    d = ritenuta(ambiente_, t);
  } else {
    // Employee codes may be stored in different lengths, so the forms are tried in order and the
    // first with a description wins. When "123" is unknown but "0123" exists, the box ends up with
    // "0123".
    for (const QString& codice : Codici_Dipendente_Da_Provare(t)) {
      d = nomeDipendente(ambiente_, codice);
      if (!d.isEmpty()) {
        t = codice;
        break;
      }
    }
  }
  Des_Gen(i).setCaption(d);
  if (d.isEmpty()) {
    rifiuta(campo);
    return;
  }
  campo.setText(t);
}

void ParDm10::lasciaLiquidazione(int i) {
  platform::TextBox& campo = Altre_770(i);
  // These two boxes hold fiscal codes, which have no liquidation to look up; just the description
  // left by another box is cleared.
  if (i >= 13) {
    Des_Voved.setCaption(QString());
    return;
  }
  const QString t = zeri(campo.text(), 4);
  campo.setText(t);
  // "0000" stands for no liquidation: it stays in the box and is not searched.
  if (valore(t) <= 0) {
    Des_Voved.setCaption(QString());
    return;
  }
  const QString d = liquidazione(ambiente_, t);
  Des_Voved.setCaption(d);
  // The message for an unknown code was already shown by liquidazione(), so the box is just
  // emptied.
  if (d.isEmpty()) rifiuta(campo);
}

void ParDm10::lasciaAliquota(int i) {
  platform::TextBox& campo = Al_Cococo(i);
  const QString t = Testo_Aliquota(campo.text());
  if (t.isEmpty()) {
    host().messageBox(Non_Ammesso, platform::mb::Exclamation, QStringLiteral("Errore"));
    // The refused text stays in the box to be corrected, unlike the codes that rifiuta() empties.
    campo.setFocus();
    return;
  }
  campo.setText(t);
}

// Returns 1 when the code of box Indice also stands in the paired group of ten. Groups 0-9 and
// 20-29 are paired, as are 10-19 and 30-39: box 3 is compared with boxes 20 to 29. A repeat within
// the same group is not looked for, and an index outside 0 to 39 gives 0.
int ParDm10::Controllo_x_V1(int Indice) const {
  int da = 0;
  if (Indice >= 0 && Indice <= 9) {
    da = 20;
  } else if (Indice >= 10 && Indice <= 19) {
    da = 30;
  } else if (Indice >= 20 && Indice <= 29) {
    da = 0;
  } else if (Indice >= 30 && Indice <= 39) {
    da = 10;
  } else {
    return 0;
  }
  const QString& codice = str_V1(Indice).text();
  for (int j = da; j < da + 10; ++j)
    if (str_V1(j).text() == codice) return 1;
  return 0;
}

void ParDm10::lasciaStruttura(int i) {
  platform::TextBox& campo = str_V1(i);
  if (valore(campo.text()) <= 0) {
    // Returning here keeps "0000" out of the duplicate check, where the unused boxes of the paired
    // group would match it.
    campo.setText(QStringLiteral("0000"));
    return;
  }
  const QString d = struttura(ambiente_, campo.text().trimmed());
  if (d.isEmpty()) {
    rifiuta(campo);
    return;
  }
  // Must come before the duplicate check, which compares whole texts: a code shorter than four
  // characters would not equal its padded form in the other group.
  campo.setText(aLarghezza(campo.text().trimmed(), 4));
  if (Controllo_x_V1(i) == 1) {
    host().messageBox(Struttura_Su_Due_Quadri, platform::mb::Information, caption());
    rifiuta(campo);
  }
}

void ParDm10::lasciaEspero(int i) {
  platform::TextBox& campo = Rit_Espero(i);
  const QString t = zeri(campo.text(), 4);
  campo.setText(t);
  // "0000" means no withholding and is accepted without a lookup.
  if (t == QLatin1String("0000")) return;
  // ritenuta() gives no message for a missing row, so an unknown code is just emptied.
  if (ritenuta(ambiente_, t).isEmpty()) rifiuta(campo);
}

void ParDm10::informa(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, platform::mb::Information, caption());
  campo.setFocus();
}

// Reads the boxes as they stand, padding and hidden ones included, with no check: ok() makes its
// checks before calling it.
Parametri_Anno ParDm10::Valori() const {
  Parametri_Anno p;
  for (int i = 0; i < 4; ++i) p.Par_Gen[std::size_t(i)] = Par_Gen(i).text();
  p.Path_Files = Par_Gen(4).text();
  for (int i = 0; i < 6; ++i) {
    p.Par_Cor[std::size_t(i)] = Par_Cor(i).text();
    p.Par_Cac[std::size_t(i)] = Par_Cac(i).text();
  }
  p.Cod_Ateco = Cod_Ateco.text();
  p.Ordina_x_Struttura = Ordina_x_Struttura.isTicked();
  p.Non_Rileva_Enti_Versanti = Non_Rileva_Enti_Versanti.isTicked();
  p.Si_Retr_Eff = Si_Retr_Eff.isTicked();
  p.Tp_Contr = Tp_Contr.text();
  for (int i = 0; i < 9; ++i) p.Al_Cococo[std::size_t(i)] = Al_Cococo(i).text();
  for (int i = 0; i < 40; ++i) p.str_V1[std::size_t(i)] = str_V1(i).text();
  for (int i = 0; i < 3; ++i) p.Rit_Espero[std::size_t(i)] = Rit_Espero(i).text();
  p.Data_Carica = Data_Carica.text();
  for (int i = 0; i < 15; ++i) p.Altre_770[std::size_t(i)] = Altre_770(i).text();
  p.Si_Inps = Si_Inps.isTicked();
  return p;
}

// The checks run one at a time; the first that fails gives its message, moves the focus and leaves
// the form open with nothing written.
void ParDm10::ok() {
  // A full date with its separators has ten characters; just the length is tested here.
  if (Data_Carica.text().trimmed().size() != 10) {
    informa(QStringLiteral("La data di decorrenza della carica è obbligatoria."), Data_Carica);
    return;
  }
  // Both numbers are trimmed because the boxes pad them. An empty ordinary number skips the test,
  // otherwise two empty positions would count as equal.
  if (!Par_Cor(0).text().trimmed().isEmpty() && Par_Cac(0).text().trimmed() == Par_Cor(0).text().trimmed()) {
    informa(QStringLiteral("La matricola INPS dei compensi accessori non può essere uguale a quella delle "
                           "competenze ordinarie."),
            Par_Cac(0));
    return;
  }
  if (valore(Par_Gen(0).text()) == 0) {
    informa(QStringLiteral("Il Codice dell'Istituto Principale è obbligatorio."), Par_Gen(0));
    return;
  }
  if (valore(Par_Gen(1).text()) == 0) {
    informa(QStringLiteral("Il Codice del Capo di Istituto è obbligatorio."), Par_Gen(1));
    return;
  }
  if (valore(Par_Gen(2).text()) == 0) {
    informa(QStringLiteral("Il Codice della ritenuta INPS è obbligatorio."), Par_Gen(2));
    return;
  }
  const QString percorso = Par_Gen(4).text().trimmed();
  // The backslash alone is what the folder box makes of an empty text when it is left.
  if (percorso.isEmpty() || percorso == QLatin1String("\\")) {
    informa(QStringLiteral("Il Percorso di destinazione dei files è obbligatorio."), Par_Gen(4));
    return;
  }
  // The head of institute sends the individual flows when nobody else is named.
  if (valore(Par_Gen(3).text()) == 0) {
    // Has to come before Valori() is called, so that the copied code is saved too.
    Par_Gen(3).setText(Par_Gen(1).text());
    Des_Gen(3).setCaption(Des_Gen(1).caption());
  }
  if (Altre_770(13).text() == QLatin1String("00000000000")) {
    host().messageBox(QStringLiteral("Il codice fiscale del dicastero di appartenenza è obbligatorio."),
                      platform::mb::Information, caption());
    // Proposes a code and stops, so the user sees it and has to press the button again to save.
    Altre_770(13).setText(Cf_Dicastero(ambiente_));
    Altre_770(13).setFocus();
    return;
  }
  try {
    // scritti_ takes what the write returns; that, and not the boxes, is what Apri_ParDm10 hands
    // to the caller.
    scritti_ = Scrive_Parametri_Anno(ambiente_, anno_, Valori());
  } catch (const std::exception& e) {
    // Nothing was written: the dialog stays open, to try again or give up.
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(numeroErrore(e)) +
                          QStringLiteral(" nella UNLOAD di ParDm10"),
                      platform::mb::OkOnly, caption());
    return;
  }
  // Set after the write alone, so a form closed in any other way counts as given up.
  confermato_ = true;
  unload();
}

bool Apri_ParDm10(platform::Ambiente& ambiente, int Par_Dialogo, int Modo_Chiamata,
                  Parametri_Form& parametri) {
  // A year without parameters proposes the year before's.
  const int annoLetto = parametri[0].trimmed().isEmpty() ? Par_Dialogo - 1 : Par_Dialogo;
  // Covers the reading, the building of the form and its modal run, so an exception from any of
  // them ends in one message and a false result.
  try {
    ParDm10 dialogo(ambiente, Par_Dialogo, Modo_Chiamata,
                    Leggi_Parametri_Anno(ambiente, annoLetto, Par_Dialogo), annoLetto);
    // The outcome is read from dialogo after this call, so the object has to outlive the closing
    // of its window.
    ambiente.host().showModal(dialogo);
    if (!dialogo.confermato()) return false;
    // The caller's texts are replaced here and nowhere else; on the paths that return false they
    // stay as they came.
    parametri = dialogo.scritti();
    return true;
  } catch (const std::exception& e) {
    // Closes the dialog only: the caller goes on with the parameters it had.
    ambiente.host().messageBox(Testo_Errore_Lettura_Parametri(numeroErrore(e)), platform::mb::OkOnly);
    return false;
  }
}

}  // namespace returns
