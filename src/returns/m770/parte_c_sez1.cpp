/*
 * Builds a small table of INPS positions, one row a position with its eight fields, and writes it
 * to the record only at the end. Row 0 comes from the CUD and is then rectified; when the data are
 * to be completed, the year's withholding rows decide how the taxable pay is divided between rows
 * 0 and 1, and a dialog opens on the result. Table and amounts lie in the scan state `s`, which
 * the dialog receives, so what is written is what they hold after it closes.
 */
#include "returns/m770/parte_c_sez1.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/inps_x770.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"
#include "shell/messaggi.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace returns::m770 {

namespace {

// Indexed by the field number itself, 1 to 8; the empty first entry only fills slot 0. Fields 4, 5
// and 6 are the amounts.
const char* const kTipi[9] = {"", "N10", "CB", "CB", "VP", "VP", "VP", "CB", "CB12"};
// Has no filler, so field f is at f - 1: field 4 reads "0159". Field 8 is read month by month with
// its own loop.
const char* const kCampiCud[8] = {"0005", "0157", "0158", "0159", "0054", "0053", "0015", "0016"};

// The leading number of a text: blanks skipped, an optional sign, digits, "." and digits.
double numeroIniziale(const QString& testo) {
  // The point is the decimal sign here and a comma ends the number: "12A" gives 12, "1.234,50"
  // gives 1.234.
  static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
  const auto m = numero.match(testo);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

// Drops the decimals downwards: 1234.99 becomes "1234".
QString intero(double valore) {
  return QString::number(static_cast<qint64>(std::floor(valore)));
}

// The amount of a message: "," decimals, no grouping.
QString somma(double valore) {
  return platform::text::valueToText(QVariant(valore));
}

}  // namespace

double Valore_Cella(const QString& cella) {
  // The Italian reading has to come first: by its leading number alone "1.234,5" would be 1.234.
  if (const std::optional<double> n = platform::text::parseNumber(cella)) return *n;
  return numeroIniziale(cella);
}

// The results are set before the query, so a failed query leaves both totals at 0 and the caller
// then divides nothing. `Cm[0]` is not touched.
void Calcola_Inps(platform::Ambiente& ambiente, Scansione_770& s, std::array<double, 3>& Cm,
                  QString& Mesi_Lav) {
  Mesi_Lav = QStringLiteral("111111111111");
  Cm[1] = 0;
  Cm[2] = 0;
  platform::db::Recordset righe;
  try {
    righe = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rsp_irit WHERE fs_rpir_dip_id = ? AND fs_rpir_anno = ? AND "
                       "fs_rpir_rit_id = ? ORDER BY fs_rpir_mese, fs_rpir_ist_liq, fs_rpir_strl_id, "
                       "fs_rpir_liq_id"),
        {s.Cud.Dip_Id, s.Cud.Anno_Sel, s.Parametri.Par_Gen_770[2]});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Ritenute_Inps"), e);
    return;
  }
  for (; !righe.eof(); righe.moveNext()) {
    try {
      const QVariant contributo = righe.value(QStringLiteral("fdc_rpir_con_dat"));
      const QVariant ritenuta = righe.value(QStringLiteral("fdc_rpir_rit_dat"));
      // A row counts only when contribution and withholding do not add up to 0; a null in either
      // counts as 0.
      if (contributo.toDouble() + ritenuta.toDouble() == 0) continue;
      const QString liquidazione = righe.text(QStringLiteral("fs_rpir_liq_id"));
      // Accessory pay is what remains: a row is taken as ordinary only if its code is among
      // entries 0 to 12, since the later entries hold other parameters.
      int indice = 2;
      for (int i = 0; i <= 12; ++i)
        if (s.Parametri.Codici_Liq_770[i] == liquidazione) {
          indice = 1;
          break;
        }
      // A null amount adds nothing, but the row still marks its month below.
      if (!righe.isNull(QStringLiteral("fdc_rpir_impo")))
        Cm[indice] += righe.value(QStringLiteral("fdc_rpir_impo")).toDouble();
      if (indice == 2 && !righe.isNull(QStringLiteral("fs_rpir_mese"))) {
        const double mese = numeroIniziale(righe.text(QStringLiteral("fs_rpir_mese")));
        // Guards the index into the twelve characters. Month "03" is 3 and clears position 2,
        // giving "110111111111".
        if (mese < 1 || mese >= 13) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
        Mesi_Lav[static_cast<int>(mese) - 1] = QLatin1Char('0');
      }
    } catch (const std::exception& e) {
      Mostra_Errore_Nella_Sub(ambiente, QStringLiteral("Calcola_Inps"), e);
    }
  }
}

void Prepara_Record_G_Parte_C_Sez1(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga, int& Fine) {
  const QString nomeSub = QStringLiteral("Prepara_Record_G_Parte_C_Sez1");
  Cud_Dipendente& cud = s.Cud;
  auto& celle = s.Elenco_Righe;
  Fine = 0;
  // The table stays in `s` from one employee to the next; without this, old cells would end up in
  // another person's record.
  for (auto& colonna : celle) colonna.fill(QString());
  s.Imponibili_Inps.fill(0);

  int salta = 0;
  Verifica_Se_Da_Trattare(ambiente, cud, 2, 0, 0, salta);
  if (salta == 1) return;

  // Position 0 from the CUD; amounts as the reader gives numbers ("1.234,50" is "1234,5").
  for (int f = 1; f <= 8; ++f) {
    try {
      QString valore;
      int nonTrovato = 0;
      const QString tipo = QString::fromLatin1(kTipi[f]);
      const bool importo = tipo == QLatin1String("VP");
      if (f < 8) {
        // Amounts are read as plain numbers because they are compared and divided below; their VP
        // form is applied only when the row is written.
        Leggi_Campo_Cud_Dipendente(ambiente, cud, importo ? QStringLiteral("NU") : tipo, nonTrovato,
                                   cud.Cod_Key2, cud.Cod_Modulo, QStringLiteral("0002"),
                                   QString::fromLatin1(kCampiCud[f - 1]), QStringLiteral("0001"), valore);
      } else {
        QString mesi;
        for (int m = 1; m <= 12; ++m) {
          QString mese;
          Leggi_Campo_Cud_Dipendente(ambiente, cud, tipo, nonTrovato, cud.Cod_Key2, cud.Cod_Modulo,
                                     QStringLiteral("0002"), QStringLiteral("0016"),
                                     QStringLiteral("%1").arg(m, 4, 10, QLatin1Char('0')), mese);
          mese = mese.trimmed();
          // A twelve-character answer is the whole year and replaces what was gathered. Any other
          // gives one character, its last, or "0" when empty. Passes after a whole year still
          // append, hence the cut to 12 below.
          if (mese.size() == 12)
            mesi = mese;
          else
            mesi += (QStringLiteral("0") + mese).right(1);
        }
        mesi = mesi.left(12);
        valore = mesi == QString(12, QLatin1Char('0')) ? QString() : mesi;
      }
      if (valore.isEmpty()) continue;
      valore = valore.trimmed();
      if (importo) {
        const qsizetype punto = valore.indexOf(QLatin1Char('.'));
        // `Valore_Cella` reads the Italian way, so a decimal point must become a comma.
        if (punto >= 0) valore[punto] = QLatin1Char(',');
        if (valore.isEmpty()) valore = QStringLiteral("0");
      }
      if (f == 1) valore = valore.left(10).trimmed();
      celle[0][f] = valore;
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, f, nomeSub, e);
    }
  }

  QString messaggi;
  const auto aggiungi = [&messaggi](const QString& m) { messaggi += Riga_Controllo(m); };
  if (s.Segnala_Err) {
    // Must come before the comparison with the accessory position further down, which uses the
    // rectified number. An empty cell counts as 0.
    if (Valore_Cella(celle[0][1]) == 0) {
      celle[0][1] = s.Parametri.Posizioni_Inps_770[0][0].trimmed();
      aggiungi(QStringLiteral("Il campo 01 (Matricola Azienda) è stato impostato a <") + celle[0][1] +
               QLatin1Char('>'));
    }
    if (Valore_Cella(celle[0][2]) == 1) {
      celle[0][2] = QStringLiteral("0");
      aggiungi(QStringLiteral("Il campo 2 (Ente Pens.  Inps) è stato impostato a <No>"));
    }
    // An empty cell counts as 0 and is set too, whereas field 2 is changed only when it holds 1.
    if (Valore_Cella(celle[0][3]) == 0) {
      celle[0][3] = QStringLiteral("1");
      aggiungi(QStringLiteral("Il campo 3 (Ente Pens. Altro) è stato impostato a <Si>"));
    }
    if (Valore_Cella(celle[0][5]) != 0) {
      // An amount of "0" is left out when the row is written, so the field disappears from the
      // record.
      celle[0][5] = QStringLiteral("0");
      aggiungi(QStringLiteral("Controllare il campo 5 (Imponibile ai fini IVS) deve essere = a <0>"));
    }
    if (Valore_Cella(celle[0][6]) != 0) {
      celle[0][6] = QStringLiteral("0");
      aggiungi(QStringLiteral("Controllare il campo 6 (Contrib. a Carico del Lav.) deve essere = a <0>"));
    }
  }

  int ingresso = static_cast<int>(std::lround(Valore_Cella(s.Parametri.Codici_Liq_770[15])));
  const QString accessoria = s.Parametri.Posizioni_Inps_770[1][0].trimmed();
  // A separate accessory position calls for the division even when the stored flag says "0".
  if (!accessoria.isEmpty() && accessoria != celle[0][1].trimmed()) ingresso = 1;

  if (s.Integra_Inps && ingresso == 1) {
    QString mesiLav;
    Calcola_Inps(ambiente, s, s.Imponibili_Inps, mesiLav);
    double a1 = s.Imponibili_Inps[1];
    double a2 = s.Imponibili_Inps[2];
    const double c4 = Valore_Cella(celle[0][4].trimmed());
    if (a2 > 0 && a1 > 0) {
      if (a1 + a2 < c4) {
        if (s.Segnala_Err)
          aggiungi(QStringLiteral("Imponibile Inps Ricalcolato (") + somma(a1 + a2) +
                   QStringLiteral(") Minore del campo 4 del cud(") + celle[0][4].trimmed() +
                   QStringLiteral(").Controllare."));
        // Field 4 of the CUD is the total to respect and the accessory part absorbs the
        // difference: 1000 and 500 against 1600 give 1000 and 600.
        a2 = c4 - a1;
      } else if (a1 + a2 > c4) {
        if (s.Segnala_Err)
          aggiungi(QStringLiteral("Imponibile Inps Ricalcolato (") + somma(a1 + a2) +
                   QStringLiteral(") Maggiori del campo 4 del cud(") + celle[0][4].trimmed() +
                   QStringLiteral(").Controllare."));
        a2 = c4 - a1;
        // When ordinary pay alone exceeds field 4 it is lowered too: 1000 and 500 against 900 give
        // first -100, then 900 and 0.
        if (a2 < 0) {
          a1 += a2;
          a2 = 0;
        }
      }
      celle[0][4] = intero(a1);
      celle[1][1] = s.Parametri.Posizioni_Inps_770[1][0];
      celle[1][2] = QStringLiteral("0");
      celle[1][3] = QStringLiteral("1");
      celle[1][4] = intero(a2);
      celle[1][5] = QStringLiteral("0");
      celle[1][6].clear();
      celle[1][7].clear();
      celle[1][8] = mesiLav;
      // Fields 7 and 8 exclude each other: other pay in all months becomes the single mark in 7,
      // in no month leaves both empty, and a mixed year keeps the twelve characters in 8.
      if (celle[1][8] == QString(12, QLatin1Char('0'))) {
        celle[1][8].clear();
        celle[1][7] = QStringLiteral("1");
      } else if (celle[1][8] == QString(12, QLatin1Char('1'))) {
        celle[1][8].clear();
      }
    } else if (a2 > 0 && a1 == 0) {
      // With accessory pay alone the whole CUD row moves to row 1 unchanged, and the emptied row 0
      // is not written.
      for (int f = 1; f <= 8; ++f) {
        celle[1][f] = celle[0][f];
        celle[0][f].clear();
      }
    }
    s.Imponibili_Inps[1] = a1;
    s.Imponibili_Inps[2] = a2;

    s.Valore_Lista = cud.Cognome.trimmed() + QLatin1Char(' ') + cud.Nome.trimmed();
    {
      // The inner block destroys the dialog before the way it was closed is examined.
      InpsX770 dialogo(ambiente.host(), s);
      ambiente.host().showModal(dialogo);
    }
    // 99 asks to end the job. It is reset so that a later call does not find it, and the return
    // comes before anything is appended.
    if (s.Modo_Chiamata == 99) {
      s.Modo_Chiamata = 0;
      Fine = 2;
      return;
    }
  }

  int n = 0;
  for (int p = 0; p <= 2; ++p) {
    if (Valore_Cella(celle[p][4]) == 0) continue;
    // Only written rows are counted, so the numbers have no gaps: if row 1 alone has taxable pay,
    // its field 4 is DC001004.
    ++n;
    for (int f = 1; f <= 8; ++f) {
      try {
        const QString tipo = QString::fromLatin1(kTipi[f]);
        if (celle[p][f].isEmpty()) continue;
        // Only amounts lose their "0"; the "0" of a box such as field 2 goes to the formatter.
        if (tipo == QLatin1String("VP") && celle[p][f].trimmed() == QLatin1String("0")) continue;
        QString resto;
        QString valore = celle[p][f];
        const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, tipo, resto);
        if (!formattato.isEmpty())
          Riga += QStringLiteral("DC00%1%2").arg(n).arg(f, 3, 10, QLatin1Char('0')) + formattato;
      } catch (const std::exception& e) {
        Mostra_Errore_Campo(ambiente, f, nomeSub, e);
      }
    }
  }

  if (messaggi.isEmpty() || !s.Operazioni.Stampa_Riga) return;
  try {
    s.Operazioni.Stampa_Riga(s.Br + QStringLiteral("QUADRO <DATI PREV.LI E ASS.LI INPS>  : DIPENDENTE ") +
                             Caratteri(Riga, 9, 24) + QLatin1Char(' ') + Caratteri(Riga, 33, 48) +
                             QLatin1Char(' ') + Caratteri(Riga, 57, 72));
    for (qsizetype i = 0; i < messaggi.size(); i += 80) s.Operazioni.Stampa_Riga(s.Br + messaggi.mid(i, 80));
    s.Operazioni.Stampa_Riga(s.Riga_Chiusura);
  } catch (const std::exception& e) {
    Mostra_Errore_Campo(ambiente, 9, nomeSub, e);
  }
}

}  // namespace returns::m770
