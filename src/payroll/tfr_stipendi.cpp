// The severance-pay (TFR) detail section of the payroll print: the TFR detail rows of each pay
// summary, the first on the summary's line, the others on lines of their own under it, with the
// totals of their days and amounts.

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/letture_stipendi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

namespace payroll {

namespace {

// A Null column never counts as different, so a row with gaps is kept; only a filled value that
// differs from the summary's text excludes it.
bool diversoDalRiepilogoTfr(const QVariant& riga, const QString& riepilogo) {
  return !riga.isNull() && platform::text::valueToText(riga) != riepilogo;
}

// Rows and totals line share this test, so a code added here must also be a valid index of
// Totali_Parziali and have a value that reads as a number.
bool totalizzato(int codice) {
  return codice == 5 || (codice >= 10 && codice <= 14) || codice == 22;
}

// The position matters: code 10 prints the first column and code 14 the last, through
// kImporti[codice - 10]. Code 22 can also sum the whole list.
const char* const kImporti[] = {"fdc_triv_sti", "fdc_triv_iis", "fdc_triv_t_sti", "fdc_triv_t_iis",
                                "fdc_triv_altro"};

// Null stays an empty text, distinct from a real zero, which gives "0.00"; 12.5 gives "12.50".
QString importo(const QVariant& v) {
  return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2);
}

}  // namespace

// When the read fails the error is shown and `testo` keeps what it held; the row printer passes an
// empty text, so the column comes out blank.
void Leggi_Id_Assenza_Personale(platform::Ambiente& ambiente, const QString& codice, QString& testo) {
  try {
    testo = output::memo_letture(ambiente)
                .leggi(ambiente.connessione(), QStringLiteral("tb_per_assen"), {QStringLiteral("fs_assen_cod")},
                       {codice}, {QStringLiteral("fs_assen_desc")})
                .testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Assenza_Personale"), e);
  }
}

// The key values must follow the order of the key columns (year, month, id), which is not the
// order of the parameters. A failed read leaves `testo` as it was.
void Leggi_Id_Assenza_Tfr(platform::Ambiente& ambiente, const QString& id, const QString& anno, const QString& mese,
                          QString& testo) {
  try {
    testo = output::memo_letture(ambiente)
                .leggi(ambiente.connessione(), QStringLiteral("tb_sti_tfr_assm"),
                       {QStringLiteral("fs_tass_anno"), QStringLiteral("fs_tass_mese"), QStringLiteral("fs_tass_id_tfr")},
                       {anno, mese, id}, {QStringLiteral("fs_tass_des")})
                .testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Assenza_Tfr"), e);
  }
}

// The values are placed by position, so this order must match the fields of Riga_Tfr. They stay
// variants because Tfr_Escluso treats Null differently from an empty text.
Riga_Tfr Riga_Tfr_Da(const platform::db::Recordset& rs) {
  const auto v = [&rs](const char* colonna) { return rs.value(QString::fromLatin1(colonna)); };
  return {v("fs_triv_annok"), v("fs_triv_mesek"),   v("fs_triv_istl_k"), v("fs_triv_strl"),
          v("fs_triv_row_i"), v("fs_triv_ser_utl"), v("fs_triv_sc_id")};
}

// Returns true when the row must be left out. The query selects by employee alone, so this is
// where a detail row is tied to one summary: a row of month "03" is dropped under a summary of
// month "04", while a row with a Null month passes.
bool Tfr_Escluso(const Riga_Tfr& riga, const Chiave_Riepilogo& riepilogo, bool soloUtili, bool soloScuole,
                 const QStringList& scuole) {
  if (diversoDalRiepilogoTfr(riga.anno, riepilogo.anno) || diversoDalRiepilogoTfr(riga.mese, riepilogo.mese))
    return true;
  // Only rows marked "R" must also agree on school and structure; the others belong to the summary
  // on year and month alone.
  if (!riga.inserita.isNull() && platform::text::valueToText(riga.inserita) == QLatin1String("R")) {
    if (diversoDalRiepilogoTfr(riga.scuola, riepilogo.scuola) ||
        diversoDalRiepilogoTfr(riga.struttura, riepilogo.struttura))
      return true;
  }
  // With this choice on, a row marked other than "S" is dropped, but a Null mark still passes.
  if (soloUtili && diversoDalRiepilogoTfr(riga.utile, QStringLiteral("S"))) return true;
  // Here Null excludes, unlike in the tests above. Only the last ten characters of each listed
  // school are compared, and an empty list drops every row.
  if (soloScuole) {
    if (riga.sede.isNull()) return true;
    const QString sede = platform::text::valueToText(riga.sede);
    bool trovata = false;
    for (const QString& s : scuole)
      if (s.right(10) == sede) {
        trovata = true;
        break;
      }
    if (!trovata) return true;
  }
  return false;
}

// On entry `Riga` already holds the summary's columns; the TFR columns are appended to it. Each
// kept row is handed to Stampa_Ordina with its number from 1, while 0 marks a summary that has
// none of the rows found. Values also feed Totali_Parziali, which Totali_da_TFR prints later.
void RigaDiStampa_da_TFR(const Contesto_Sezioni& cs, QString& Riga) {
  platform::Ambiente& ambiente = cs.ambiente;
  const auto& l = cs.Arrays.Lunghezze.Lunghezze_Area_5;
  const auto larghezza = [&l](int codice) {
    // A code beyond the table gets width 0 instead of reading outside it.
    return codice >= 0 && std::size_t(codice) < l.size() ? l[std::size_t(codice)] : 0;
  };
  const std::vector<int> codici = output::Codici_Lista(cs.Arrays.Campi_In_Stampa[Sezione_Tfr]);
  // Taken before anything is appended: it marks where the summary's columns end, and both the
  // blank columns and the following rows are cut at this point.
  const qsizetype L = Riga.size();
  int n = 0;
  bool stampato = false;
  const auto colonneVuote = [&](int numero) {
    Riga += cs.Intestazione[8].mid(L);
    cs.Stampa_Ordina(numero, Riga);
    stampato = true;
  };

  const QStringList& scuole = cs.Scuole;
  platform::db::Recordset Serv;
  Chiave_Riepilogo riepilogo;
  try {
    riepilogo = {cs.Gen.text(QStringLiteral("fs_rst_anno")), cs.Gen.text(QStringLiteral("fs_rst_mese")),
                 cs.Gen.text(QStringLiteral("fs_rst_istl_id")), cs.Gen.text(QStringLiteral("fs_rst_strl_id"))};
    Serv = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? ORDER BY fd_triv_ini, fi_triv_id"),
        {cs.Gen.value(QStringLiteral("fs_rst_dip_id"))});
  } catch (const platform::Errore& e) {
    // Rows that cannot be read count as none.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Dettagli_TFR"), e);
    if (Serv.isOpen()) Serv.close();
  }

  if (!Serv.isOpen() || Serv.eof()) {
    // No row at all: blank TFR columns once something has been printed in the run.
    if (cs.Stampato_Qualcosa == 1) colonneVuote(++n);
  } else {
    for (; !Serv.eof(); Serv.moveNext()) {
      // Starts as excluded, so a row whose filter fails is reported and skipped instead of being
      // printed under a summary it may not belong to.
      bool escluso = true;
      try {
        escluso = Tfr_Escluso(Riga_Tfr_Da(Serv), riepilogo, cs.Solo_Servizi_Utili == 1, cs.Solo_Scuole_Dipendenti == 1,
                              scuole);
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Filtra_Dettagli_TFR"), e);
      }
      if (escluso) continue;
      ++n;
      // From the second kept row on, the summary's part comes from Intestazione[8], cut to the
      // same length, so the TFR columns start at the same place without repeating the summary's
      // data.
      if (n > 1) Riga = cs.Intestazione[8].left(L);
      // Set before printing, so a failure in Stampa_Ordina does not bring in the blank line as
      // well.
      stampato = true;
      double somma = 0.0;
      for (const int codice : codici) {
        // These two codes give neither text nor separator; Totali_da_TFR skips them too, or its
        // columns would shift.
        if (codice == 24 || codice == 25) continue;
        QString valore;
        int tipo = 0;
        try {
          const auto testo = [&Serv](const char* colonna) { return Serv.text(QString::fromLatin1(colonna)); };
          const auto v = [&Serv](const char* colonna) { return Serv.value(QString::fromLatin1(colonna)); };
          switch (codice) {
            // `tipo` goes to FormattaStringa with the text: 1 for whole counts, 2 for figures with
            // two decimals, 0 for the rest.
            case 0: valore = testo("fs_triv_mesek"), tipo = 1; break;
            case 1: valore = testo("fs_triv_istl_k"); break;
            case 2: {
              const QString chi = testo("fs_triv_row_i");
              valore = chi == QLatin1String("R")   ? QStringLiteral("Retribuzioni")
                       : chi == QLatin1String("U") ? QStringLiteral("Utente")
                                                   : QString();
              break;
            }
            case 3: valore = testo("fd_triv_ini"); break;
            case 4: valore = testo("fd_triv_end"); break;
            case 5: valore = testo("fi_triv_gg"), tipo = 1; break;
            case 6: valore = importo(v("fdc_triv_ore")), tipo = 2; break;
            case 7: {
              const QVariant assenza = v("fs_triv_ass");
              if (!assenza.isNull()) Leggi_Id_Assenza(ambiente, platform::text::valueToText(assenza), 0, valore);
              break;
            }
            case 8: {
              const QVariant livello = v("fs_triv_liv_id");
              if (!livello.isNull()) Leggi_Id_Livello(ambiente, platform::text::valueToText(livello), valore);
              break;
            }
            case 9: valore = testo("fs_triv_sc_id"); break;
            case 10:
            case 11:
            case 12:
            case 13:
            case 14: valore = importo(v(kImporti[codice - 10])), tipo = 2; break;
            case 15: {
              const QString codiceWa = testo("fs_triv_ASS_WA");
              if (!codiceWa.trimmed().isEmpty()) Leggi_Id_Assenza_Personale(ambiente, codiceWa, valore);
              break;
            }
            // The description is looked up in the row's year under month "01", whatever the row's
            // own month, and only when both year and month are filled.
            case 16:
              if (!v("fs_triv_anno").isNull() && !v("fs_triv_mese").isNull())
                Leggi_Id_Assenza_Tfr(ambiente, testo("fs_triv_ass_tfr"), testo("fs_triv_anno"), QStringLiteral("01"),
                                     valore);
              break;
            case 17: valore = testo("fs_triv_annok"); break;
            case 18: Leggi_Si_No(testo("fs_triv_ser_utl"), valore); break;
            case 19: Leggi_Si_No(testo("fs_triv_inter"), valore); break;
            case 20: valore = testo("fi_triv_sgg"), tipo = 1; break;
            case 21: valore = importo(v("fdc_triv_sore")), tipo = 2; break;
            case 22: {
              tipo = 2;
              // With Importi_Tfr at 1 this is the sum of the amounts already handled on this row:
              // with codes 10, 11 and 22 chosen, in that order, only the first two amounts enter.
              // Otherwise all five columns are added, chosen or not.
              if (cs.Importi_Tfr == 1) {
                valore = QString::number(somma, 'f', 2);
              } else {
                // A Null amount leaves the sum empty.
                double totale = 0.0;
                bool nullo = false;
                for (const char* colonna : kImporti) {
                  const QVariant a = v(colonna);
                  if (a.isNull()) nullo = true;
                  totale += a.toDouble();
                }
                valore = nullo ? QString() : QString::number(totale, 'f', 2);
              }
              break;
            }
            default: break;
          }
        } catch (const std::exception& e) {
          valore.clear();
          Errore_Campo(ambiente, codice, QStringLiteral("RigaDiStampa_da_TFR"), e, true);
        }
        // The totals are built from the text just prepared, so they add figures already rounded:
        // two rows of 10.004 each enter as 10.00.
        if (totalizzato(codice)) {
          try {
            const double numero = Numero_Con_Virgola(valore);
            cs.Totali_Parziali[std::size_t(codice)] += numero;
            if (codice >= 10 && codice <= 14) somma += numero;
          } catch (const std::exception& e) {
            Errore_Campo(ambiente, codice, QStringLiteral("RigaDiStampa_da_TFR"), e, true);
          }
        }
        // Reached even after a field error, with an empty text, so that the later columns keep
        // their place.
        Riga += output::FormattaStringa(ambiente, valore, tipo, larghezza(codice)) + cs.Br;
      }
      try {
        cs.Stampa_Ordina(n, Riga);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("RigaDiStampa_da_TFR"), e);
      }
    }
    // Rows, none of this summary: its line with blank TFR columns.
    if (!stampato) colonneVuote(0);
  }
  if (Serv.isOpen()) Serv.close();
  // Happens only when no rows were found and Stampato_Qualcosa was not 1: the step of PrRiga is
  // taken back and the line is emptied.
  if (!stampato) {
    --cs.PrRiga;
    Riga.clear();
  }
}

// Walks the same codes with the same widths and separators as the rows, so each total falls under
// its column; codes without a total give a blank cell. The sums are read and not reset here.
void Totali_da_TFR(const Contesto_Sezioni& cs, QString& Riga) {
  platform::Ambiente& ambiente = cs.ambiente;
  const auto& l = cs.Arrays.Lunghezze.Lunghezze_Area_5;
  const auto larghezza = [&l](int codice) {
    return codice >= 0 && std::size_t(codice) < l.size() ? l[std::size_t(codice)] : 0;
  };
  for (const int codice : output::Codici_Lista(cs.Arrays.Campi_In_Stampa[Sezione_Tfr])) {
    if (codice == 24 || codice == 25) continue;
    QString valore;
    int tipo = 0;
    if (totalizzato(codice)) {
      const double totale = cs.Totali_Parziali[std::size_t(codice)];
      // Days are a count and go without the two fixed decimals of the amounts.
      if (codice == 5) {
        valore = platform::text::valueToText(totale);
        tipo = 1;
      } else {
        valore = QString::number(totale, 'f', 2);
        tipo = 2;
      }
    }
    Riga += output::FormattaStringa(ambiente, valore, tipo, larghezza(codice)) + cs.Br;
  }
}

}  // namespace payroll
