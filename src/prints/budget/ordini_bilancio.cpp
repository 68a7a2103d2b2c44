#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/letture_anno.h"
#include "prints/budget/qvbistma.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>

namespace prints::budget {

namespace {

namespace Tipo = output::Tipi_FormattaStringa;
using C = QVBISTMA::Campo_Corsa;

QString importoTesto(double valore) {
  return QString::number(valore, 'f', 2);
}

// The cents of a value that is exactly its number of cents over 100 (as a double can hold it) below
// 1e13, not zero: there the nearest two-decimal number to the value is those cents, nearer than a
// thousandth (half a step of the value's last bit), so its two-decimal text is their digits and
// reading that text back gives the value itself. Nothing for any other value.
std::optional<long long> centesimiEsatti(double valore) {
  if (!(std::fabs(valore) < 1e13) || valore == 0) return std::nullopt;
  const long long centesimi = std::llround(valore * 100);
  if (double(centesimi) / 100 != valore) return std::nullopt;
  return centesimi;
}

// The value of the two-decimal text of `importo`, as the number cell reads it. Written and read
// back with the standard conversions, which round exactly as the text's own do, without a QString
// per amount. The text takes the rest: an exact half cent (an odd number of eighths, which the text
// rounds away from zero and the standard conversion to even), a zero (whose sign the text decides)
// and amounts past 15 digits.
double dueDecimali(double importo) {
  if (centesimiEsatti(importo)) return importo;
  const double ottavi = importo * 8;
  const bool mezzoCentesimo = ottavi == std::floor(ottavi) && std::fmod(ottavi, 2) != 0;
  if (!mezzoCentesimo && std::fabs(importo) >= 0.005 && std::fabs(importo) < 1e15) {
    char testo[32];
    const auto scritto = std::to_chars(testo, testo + sizeof testo, importo, std::chars_format::fixed, 2);
    double valore = 0;
    if (scritto.ec == std::errc() && std::from_chars(testo, scritto.ptr, valore).ec == std::errc())
      return valore;
  }
  return importoTesto(importo).toDouble();
}

// The text formatNumber gives a value with two decimals, grouped or not, made from the value's own
// two-decimal digits into `fatto` (room for 48), for a value below 1e13 whose two-decimal text is
// exact (as dueDecimali gives it): there the value's 15 significant digits are those two-decimal
// digits. `esatti`: centesimiEsatti of the value. Gives its length; -1 for any other value.
int testoDueDecimali(double valore, bool gruppi, char16_t* fatto, std::optional<long long> esatti) {
  if (!(std::fabs(valore) < 1e13)) return -1;
  // A digit of the whole part, with the dots of the thousands when grouped.
  const auto intere = [gruppi, fatto](int& n, const char* cifre, int quante) {
    for (int i = 0; i < quante; ++i) {
      if (gruppi && i > 0 && (quante - i) % 3 == 0) fatto[n++] = u'.';
      fatto[n++] = char16_t(cifre[i]);
    }
  };
  if (const std::optional<long long> centesimi = esatti) {
    // The same text from the cents' own digits, at least three of them ("0,05"), written where they
    // are; whole cents are never zero, so a minus stays.
    const bool meno = *centesimi < 0;
    char intero[24] = {'0', '0'};
    const auto scritto = std::to_chars(intero + 2, intero + sizeof intero, meno ? -*centesimi : *centesimi);
    const char* const ultime = scritto.ptr;
    const char* const prima = std::min<const char*>(intero + 2, ultime - 3);
    int n = 0;
    if (meno) fatto[n++] = u'-';
    intere(n, prima, int(ultime - 2 - prima));
    fatto[n++] = u',';
    fatto[n++] = char16_t(ultime[-2]);
    fatto[n++] = char16_t(ultime[-1]);
    return n;
  }
  char cifre[32];
  const auto scritto = std::to_chars(cifre, cifre + sizeof cifre, valore, std::chars_format::fixed, 2);
  if (scritto.ec != std::errc()) return -1;
  const char* p = cifre;
  const bool meno = *p == '-';
  if (meno) ++p;
  const char* const fine = scritto.ptr;
  const char* const punto = std::find(p, fine, '.');
  if (punto == p || punto + 3 != fine) return -1;
  // A value that prints as zero gets no sign.
  const bool zero = std::all_of(p, fine, [](char c) { return c == '0' || c == '.'; });
  int n = 0;
  if (meno && !zero) fatto[n++] = u'-';
  intere(n, p, int(punto - p));
  fatto[n++] = u',';
  fatto[n++] = char16_t(punto[1]);
  fatto[n++] = char16_t(punto[2]);
  return n;
}

// The values `parti` of a key joined as Righe_Per_Chiave::Chiave joins them, the first `testi` texts
// in capitals (see letture_anno.h); nullopt when a part is Null.
template <std::size_t N>
std::optional<QString> parteChiave(const std::array<const QVariant*, N>& parti, std::size_t testi) {
  bool testo[N];
  for (std::size_t i = 0; i < N; ++i) testo[i] = i < testi;
  return letture_anno::Nome_Parti(parti.data(), testo, qsizetype(N));
}

// The last `n` characters of `riempimento` followed by the value; `vuoto` when the value is Null.
QString parteBanca(const platform::db::Recordset& rs, const char* colonna, int n, QChar vuoto) {
  if (rs.isNull(QString::fromLatin1(colonna))) return QString(n, vuoto);
  return (QString(n, QLatin1Char('0')) + rs.text(QString::fromLatin1(colonna))).right(n);
}

}  // namespace

QString QVBISTMA::Testo_Conto(QStringView aggr, QStringView voce, QStringView svoce) const {
  // In a file separated by "|" the bars would split the column in three.
  const QString unione =
      Br == QLatin1String("|") && output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_File
          ? QStringLiteral("/")
          : QStringLiteral("|");
  // Built in one text: every line of an account row shows it.
  QString conto;
  conto.reserve(aggr.size() + voce.size() + svoce.size() + 8);
  const auto aDestra = [&conto](QStringView parte, int larghezza) {
    if (parte.size() < larghezza) conto.resize(conto.size() + (larghezza - parte.size()), QLatin1Char(' '));
    conto += parte;
  };
  aDestra(aggr, 2);
  conto += unione;
  aDestra(voce, 2);
  conto += unione;
  aDestra(svoce, 3);
  return conto;
}

double QVBISTMA::Arrotonda_Importo(double importo) {
  if (centesimiEsatti(importo)) return importo;
  // Its two-decimal text gives it back: its 15 significant digits are that text, which the rounding
  // keeps. Any other value (and one that is not a number, whose error comes from there) is rounded
  // by the text of its digits.
  if (std::fabs(importo) < 1e13) {
    char testo[32];
    const auto scritto = std::to_chars(testo, testo + sizeof testo, importo, std::chars_format::fixed, 2);
    double valore = 0;
    if (scritto.ec == std::errc() && std::from_chars(testo, scritto.ptr, valore).ec == std::errc() &&
        valore == importo)
      return importo == 0.0 ? 0.0 : importo;
  }
  return shell::Arrotonda_Due_Decimali(importo);
}

QString QVBISTMA::Cella_Importo(double importo, int larghezza) {
  QString cella;
  Aggiungi_Importo(cella, importo, larghezza);
  return cella;
}

void QVBISTMA::Aggiungi_Importo(QString& riga, double importo, int larghezza) {
  if (!std::isfinite(importo)) {
    riga += output::FormattaStringa(ambiente_, importoTesto(importo), Tipo::Numero, larghezza);
    return;
  }
  if (larghezza <= 0) return;
  // An amount of whole cents is its own two-decimal value: its cents are found once for both texts.
  const std::optional<long long> esatti = centesimiEsatti(importo);
  const double valore = esatti ? importo : dueDecimali(importo);
  const std::optional<long long> centesimi = esatti ? esatti : centesimiEsatti(valore);
  const QLatin1Char blank(' ');
  for (const bool gruppi : {true, false}) {
    char16_t cifre[48];
    const int n = testoDueDecimali(valore, gruppi, cifre, centesimi);
    const QString testo = n < 0 ? platform::text::formatNumber(valore, 2, gruppi) : QString();
    const QStringView cella =
        n < 0 ? QStringView(testo) : QStringView(reinterpret_cast<const QChar*>(cifre), n);
    if (cella.size() <= larghezza) {
      riga.resize(riga.size() + (larghezza - cella.size()), blank);
      riga += cella;
      return;
    }
  }
  riga.resize(riga.size() + larghezza, QLatin1Char('*'));
}

// ---- Reading and filtering the orders -------------------------------------------------------------

void QVBISTMA::Leggi_Mandati(int& salta) {
  salta = 1;
  Mandati_Record.dalle_righe = false;
  // The account row's half of the order rows' key and the year's order rows are found again for
  // each account row.
  Parte_Conto_Mandati.fatta = false;
  Mandati_Record.cercate = false;
  try {
    // The next account row of the same commitment: the same orders again, from the first.
    if (Mandati_Record.tenuti && Mandati_Record.record == Gen.position()) {
      Man = std::move(Mandati_Record.righe);
      Mandati_Record.tenuti = false;
      Mandati_Record.dalle_righe = true;
      if (Man.recordCount() > 0) {
        Man.moveFirst();
        salta = 0;
      }
      return;
    }
    // The orders' other fields only where an order column shows them: the resolution, the state,
    // the bank coordinates, the project.
    const std::vector<int>& codici = Codici_Area(Area_Ordini);
    const bool essenziali = std::none_of(codici.begin(), codici.end(), [](int codice) {
      return codice == 4 || codice == 5 || codice == 10 || codice == 11 || codice == 21 || codice == 23;
    });
    if (auto righe = Righe_Della_Corsa(
            essenziali ? letture_anno::Mandati_Impegni_Essenziali() : letture_anno::Mandati_Impegni(),
            &letture_anno::Impegni(), Chiave_Record())) {
      Man = std::move(*righe);
      Mandati_Record.dalle_righe = true;
      Mandati_Record.parti.assign(std::size_t(Man.recordCount()), Parte_Nominata{});
      Mandati_Record.passati.assign(std::size_t(Man.recordCount()), 0);
      if (!Man.eof()) salta = 0;
      return;
    }
    Man = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = ? AND fi_pag_nimp = ? "
            "AND fi_pag_prgcnt = ? AND fs_pag_annoc = ? ORDER BY fi_pag_num"),
        {Campo(Gen, C::fs_imp_sc), Campo(Gen, C::fs_imp_anno), Campo(Gen, C::fi_imp_num),
         Campo(Gen, C::fi_imp_prgcnt), Campo(Gen, C::fs_imp_annoc)});
    if (!Man.eof()) salta = 0;
  } catch (const std::exception& e) {
    Man = platform::db::Recordset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mandati"), e);
  }
}

void QVBISTMA::Leggi_Lista_Dettagli_Mandati(int& salta) {
  salta = 1;
  try {
    // The names made once: every order of every account row asks for its rows.
    static constexpr std::array<C, 4> mandato{C::fs_pag_sc, C::fs_pag_anno, C::fi_pag_num, C::fi_pag_prgcnt};
    static constexpr std::array<C, 5> conto{C::fs_ipc_aggr_id, C::fi_ipc_prgatt_id, C::fi_ipc_aggr,
                                            C::fi_ipc_voce, C::fi_ipc_svoce};
    output::Memo_Letture& memo = output::memo_letture(ambiente_);
    if (memo.attivo()) {
      // The account row's half once for the row printed.
      if (!Parte_Conto_Mandati.fatta) {
        // Every field read first, as a read of each gives its error.
        std::array<const QVariant*, conto.size()> valori{};
        for (std::size_t i = 0; i < conto.size(); ++i) valori[i] = &Campo(Det, conto[i]);
        Parte_Conto_Mandati.nome = parteChiave(valori, 1);
        Parte_Conto_Mandati.fatta = true;
      }
      const std::optional<QString>& parteConto = Parte_Conto_Mandati.nome;
      // The order's half once for each order of the commitment, when its orders came from the year's
      // rows (the same rows on each of its account rows).
      Parte_Nominata nuova;
      const qsizetype posizione = Man.position();
      Parte_Nominata& parteMandato =
          Mandati_Record.dalle_righe && posizione >= 0 && posizione < qsizetype(Mandati_Record.parti.size())
              ? Mandati_Record.parti[std::size_t(posizione)]
              : nuova;
      if (!parteMandato.fatta) {
        std::array<const QVariant*, mandato.size()> valoriMandato{};
        for (std::size_t i = 0; i < mandato.size(); ++i) valoriMandato[i] = &Campo(Man, mandato[i]);
        parteMandato.nome = parteChiave(valoriMandato, 2);
        parteMandato.fatta = true;
      }
      // A key with a Null half names no row of the year: the order's own query answers it.
      if (parteMandato.nome && parteConto) {
        if (!Mandati_Record.cercate) {
          Mandati_Record.righe_mandati = Gruppo_Della_Corsa(memo, letture_anno::Righe_Mandati());
          Mandati_Record.cercate = true;
        }
        if (const letture_anno::Righe_Anno* tutte = Mandati_Record.righe_mandati) {
          // Emptied keeping its room: no one else holds it.
          Nome_Riga_Mandato.resize(0);
          Nome_Riga_Mandato += *parteMandato.nome;
          Nome_Riga_Mandato += QChar(0x1f);
          Nome_Riga_Mandato += *parteConto;
          if (const letture_anno::Righe_Anno::Gruppo* righe = tutte->trova(Nome_Riga_Mandato)) {
            Dtm = tutte->righe(*righe);
            if (!Dtm.eof()) salta = 0;
            return;
          }
          // Not among the year's rows, which name every row an order can have: the account row
          // has none of this order, whose line is not made (no rows are read for it).
          if (!tutte->divise()) {
            Dtm = platform::db::Recordset();
            return;
          }
        }
      }
    }
    Dtm = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_pcp WHERE fs_pcp_sc = ? AND fs_pcp_anno = ? AND fi_pcp_num = ? AND "
            "fi_pcp_prgcnt = ? AND fs_pcp_aggr_id = ? AND fi_pcp_prgatt_id = ? AND fi_pcp_aggr = ? "
            "AND fi_pcp_voce = ? AND fi_pcp_svoce = ?"),
        {Campo(Man, C::fs_pag_sc), Campo(Man, C::fs_pag_anno), Campo(Man, C::fi_pag_num),
         Campo(Man, C::fi_pag_prgcnt), Campo(Det, C::fs_ipc_aggr_id), Campo(Det, C::fi_ipc_prgatt_id),
         Campo(Det, C::fi_ipc_aggr), Campo(Det, C::fi_ipc_voce), Campo(Det, C::fi_ipc_svoce)});
    if (!Dtm.eof()) salta = 0;
  } catch (const platform::Errore& e) {
    Dtm = platform::db::Recordset();
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Dettagli_Mandati"), e);
  } catch (const std::exception& e) {
    Dtm = platform::db::Recordset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Dettagli_Mandati"), e);
  }
}

void QVBISTMA::Leggi_Reversali(int& salta) {
  salta = 1;
  try {
    if (auto righe = Righe_Della_Corsa(letture_anno::Reversali_Accertamenti(), &letture_anno::Accertamenti(),
                                       Chiave_Record())) {
      Rev = std::move(*righe);
      if (!Rev.eof()) salta = 0;
      return;
    }
    Rev = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_ris WHERE fs_ris_sc = ? AND fs_ris_anno = ? AND fi_ris_nacc = ? AND "
            "fi_ris_prgcnt = ? AND fs_ris_annoc = ? ORDER BY fi_ris_num"),
        {Campo(Gen, QStringLiteral("fs_acc_sc")), Campo(Gen, QStringLiteral("fs_acc_anno")),
         Campo(Gen, QStringLiteral("fi_acc_num")), Campo(Gen, QStringLiteral("fi_acc_prgcnt")),
         Campo(Gen, QStringLiteral("fs_acc_annoc"))});
    if (!Rev.eof()) salta = 0;
  } catch (const std::exception& e) {
    Rev = platform::db::Recordset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Reversali"), e);
  }
}

// The word of the free filter is tested on an order only when the order's description is printed
// and the record's is not; otherwise the record's own filter has tested it.
bool QVBISTMA::Parola_Su_Ordini() const {
  // The orders to pick of mode "M" are always tested on their own description.
  if (Test_E_U == Modo_Mandati) return true;
  return Pos_Campi_Area_2[2] != 0 && Pos_Campi_Area_1[2] == 0;
}

// The tests of the free filter that payment and collection orders share: the word, the payment or
// collection mode (an order without one never matches) and the financing ("NN" for none).
bool QVBISTMA::Passa_Filtro_Ordine(const QVariant& descrizione, const QVariant& modo,
                                   const QVariant& finanziamento) {
  const QString filtro = Filtro_Su_Descr.text();
  if (filtro.isEmpty()) return true;
  switch (Filtro_su.listIndex()) {
    case 0:
      return !Parola_Su_Ordini() || descrizione.isNull() ||
             descrizione.toString().toUpper().contains(filtro.toUpper());
    case 2:
      return !modo.isNull() && shell::Valore_Iniziale(filtro) == shell::Valore_Iniziale(modo.toString());
    case 3:
      if (finanziamento.isNull()) return filtro.toUpper() == QLatin1String("NN");
      return filtro.toUpper() == finanziamento.toString().toUpper();
    default: return true;
  }
}

void QVBISTMA::Filtra_Mandati(int& salta) {
  salta = 1;
  try {
    if (!Man.isOpen() || Man.eof()) return;
    const QString filtro = Filtro_Su_Descr.text();
    // Read in place: the order's row stays where it is while it is tested.
    const QVariant& organo = Campo(Man, C::fs_pag_orgd_id);
    const QVariant& nota = Campo(Man, C::fs_pag_nota);
    if (!filtro.isEmpty() && Filtro_su.listIndex() == 4 && !organo.isNull() && organo.toString() != filtro)
      return;
    if (!filtro.isEmpty() && Filtro_su.listIndex() == 5 &&
        (nota.isNull() || !nota.toString().toUpper().contains(filtro.toUpper())))
      return;
    if (!Passa_Filtro_Ordine(Campo(Man, C::fs_pag_desc), Campo(Man, C::fs_pag_mod),
                             Campo(Man, C::fs_pag_TpFin)))
      return;
    salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Mandati"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Mandati"), e);
  }
}

void QVBISTMA::Filtra_Reversali(int& salta) {
  salta = 1;
  try {
    if (!Rev.isOpen() || Rev.eof()) return;
    if (!Passa_Filtro_Ordine(Rev.value(QStringLiteral("fs_ris_desc")),
                             Rev.value(QStringLiteral("fs_ris_mod")),
                             Rev.value(QStringLiteral("fs_ris_TpFin"))))
      return;
    salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Reversali"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Reversali"), e);
  }
}

// ---- The order lines ------------------------------------------------------------------------------

void QVBISTMA::Emetti_Riga(QString& riga, const std::array<double, 4>& importi, const QString& chiave) {
  if (Ordina.value() == 1) {
    Ord_Righe[chiave].push_back({Testi_Ordinati.tieni(riga), importi});
    return;
  }
  for (std::size_t i = 0; i < 4; ++i) Totali[i] += importi[i];
  Stampa_Riga(riga);
}

bool QVBISTMA::Stampa_Ordini(QString& riga, const std::array<double, 2>& importi, const QString& chiave) {
  const bool entrate = Test_E_U == Modo_Entrate;
  const QString nomeSub =
      entrate ? QStringLiteral("RigaDiStampa_da_Reversali") : QStringLiteral("RigaDiStampa_da_Mandati");
  const qsizetype parte = riga.size();
  const QString parteRecord = riga;
  platform::db::Recordset& ordini = entrate ? Rev : Man;
  int salta = 0;
  if (entrate)
    Leggi_Reversali(salta);
  else
    Leggi_Mandati(salta);
  bool stampata = false;
  try {
    if (salta == 1) {
      // No order: the record alone, its order columns blank; not when the filter asks for an order's
      // payment mode or financing.
      const int tipo = Filtro_su.listIndex();
      if (Filtro_Su_Descr.text().isEmpty() || (tipo != 2 && tipo != 3)) {
        riga = parteRecord + Intestazione[8].mid(parte);
        Emetti_Riga(riga, {importi[0], importi[1], 0, 0}, chiave);
        stampata = true;
      }
    } else {
      // Every order the filter keeps, in number order: the record's columns on the first line printed,
      // blanks under them on the next ones.
      for (; !ordini.eof(); ordini.moveNext()) {
        if (entrate) {
          Filtra_Reversali(salta);
        } else {
          // An order of the year's rows that the filter kept passes it again: the same row, the same
          // filter.
          const qsizetype posizione = Man.position();
          const bool tenuto = Mandati_Record.dalle_righe && posizione >= 0 &&
                              posizione < qsizetype(Mandati_Record.passati.size());
          if (tenuto && Mandati_Record.passati[std::size_t(posizione)] != 0) {
            salta = 0;
          } else {
            Filtra_Mandati(salta);
            if (tenuto && salta == 0) Mandati_Record.passati[std::size_t(posizione)] = 1;
          }
        }
        if (salta == 1) continue;
        if (!entrate) {
          Leggi_Lista_Dettagli_Mandati(salta);
          if (salta == 1) continue;
        }
        // Room for the whole line at once, as for the record's part: the order cells are appended
        // one by one. The same room serves every line the output sorted by account queues.
        QString nuova;
        QString& linea = Ordina.value() == 1 ? Linea_Ordine : nuova;
        linea.resize(0);
        linea.reserve(std::max(Intestazione[5].size(), Intestazione[8].size()) + 2);
        linea += stampata ? QStringView(Intestazione[8]).left(parte) : QStringView(parteRecord);
        std::array<double, 4> valori{};
        if (!stampata) {
          valori[0] = importi[0];
          valori[1] = importi[1];
        }
        const std::array<double, 2> ordine = entrate ? Colonne_Reversale(linea) : Colonne_Mandato(linea);
        valori[2] = ordine[0];
        valori[3] = ordine[1];
        Emetti_Riga(linea, valori, chiave);
        stampata = true;
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  // The orders the year's rows gave serve the commitment's next account row.
  if (!entrate && Mandati_Record.dalle_righe) {
    Mandati_Record.righe = std::move(Man);
    Mandati_Record.tenuti = true;
    Mandati_Record.record = Gen.position();
    Mandati_Record.dalle_righe = false;
  }
  ordini = platform::db::Recordset();
  Dtm = platform::db::Recordset();
  if (Riga_Sep.value() == 1 && Ordina.value() == 0) {
    Output_Riga(Intestazione[5]);
    --Cr;
  }
  return stampata;
}

QString QVBISTMA::Cella_Mandato(int codice, const QString& creditore, bool documento, int& tipo,
                                std::array<double, 2>& importi) {
  const auto m = [this](const auto& colonna) { return Testo_Campo(Man, colonna); };
  const auto d = [this](const auto& colonna) { return Testo_Campo(Dtm, colonna); };
  // The lookups of a document have no commitment in Gen: the order names its school.
  const auto scuola = [&] { return documento ? m(C::fs_pag_sc) : Testo_Campo(Gen, C::fs_imp_sc); };
  tipo = Tipo::Testo_Sinistra;
  QString valore;
  switch (codice) {
    case 0:
      valore = m(C::fi_pag_num);
      tipo = Tipo::Testo_Destra;
      break;
    case 1: valore = m(C::fd_pag_Data); break;
    case 2: valore = m(C::fs_pag_desc); break;
    case 3:
      valore = creditore;
      if (!documento) tipo = Tipo::Testo_Destra;
      break;
    case 4: valore = m(QStringLiteral("fs_pag_del")); break;
    case 5: valore = m(QStringLiteral("fd_pag_del")); break;
    case 6: valore = m(C::fs_pag_orgd_id); break;
    case 7:
      importi[0] = Arrotonda_Importo(Campo(Man, C::fdc_pag_imp).toDouble());
      // A line writes the amount itself (Cella_Importo); a document field takes its text.
      if (documento) valore = importoTesto(importi[0]);
      tipo = Tipo::Numero;
      break;
    case 8: valore = m(QStringLiteral("fs_pag_annoc")); break;
    case 9:
      valore = m(C::fi_pag_prgcnt);
      tipo = Tipo::Testo_Destra;
      break;
    case 10: valore = m(QStringLiteral("fs_pag_stato")); break;
    case 11:
      valore = m(QStringLiteral("fs_pag_paese")) + QStringLiteral("-") + m(QStringLiteral("fs_pag_cin1")) +
               QStringLiteral("-") + m(QStringLiteral("fs_pag_cin2"));
      break;
    case 12: valore = d(C::fs_pcp_aggr_id) + d(C::fi_pcp_prgatt_id); break;
    case 13:
      // A document field is one cell: its parts are joined by blanks.
      if (documento)
        valore = d(C::fi_pcp_aggr).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(' ') +
                 d(C::fi_pcp_voce).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(' ') +
                 d(C::fi_pcp_svoce).rightJustified(3, QLatin1Char(' '));
      else
        valore = Testo_Conto(d(C::fi_pcp_aggr), d(C::fi_pcp_voce), d(C::fi_pcp_svoce));
      break;
    case 14: valore = d(C::fs_pcp_note); break;
    case 15:
      importi[1] = Arrotonda_Importo(Campo(Dtm, C::fdc_pcp_imp).toDouble());
      // A line writes the amount itself (Cella_Importo); a document field takes its text.
      if (documento) valore = importoTesto(importi[1]);
      tipo = Tipo::Numero;
      break;
    case 16: Leggi_Id_Creditore(*this, creditore, QStringLiteral("C"), valore, 0); break;
    case 17:
      Leggi_Id_Progetto(*this, d(C::fs_pcp_aggr_id), Intero_Campo(Dtm, C::fi_pcp_prgatt_id), 0, valore,
                        scuola());
      break;
    case 18: {
      QString lato;
      Leggi_Id_Conto(*this, Intero_Campo(Dtm, C::fi_pcp_aggr), Intero_Campo(Dtm, C::fi_pcp_voce),
                     Intero_Campo(Dtm, C::fi_pcp_svoce), lato, valore, scuola());
      break;
    }
    case 19: valore = m(C::fs_pag_mod); break;
    case 20: valore = m(C::fs_pag_nota); break;
    case 21:
      valore = (Man.isNull(QStringLiteral("fs_pag_paese")) ? QStringLiteral("IT")
                                                           : m(QStringLiteral("fs_pag_paese"))) +
               (Man.isNull(QStringLiteral("fs_pag_cin1")) ? QStringLiteral("--")
                                                          : m(QStringLiteral("fs_pag_cin1"))) +
               (Man.isNull(QStringLiteral("fs_pag_cin2")) ? QStringLiteral("-")
                                                          : m(QStringLiteral("fs_pag_cin2"))) +
               parteBanca(Man, "fs_pag_abi", 5, QLatin1Char('-')) +
               parteBanca(Man, "fs_pag_cab", 5, QLatin1Char('-')) +
               parteBanca(Man, "fs_pag_nccb", 12, QLatin1Char('-'));
      break;
    case 22: valore = m(C::fs_pag_TpFin); break;
    case 23: valore = m(QStringLiteral("fs_pag_prog_id")); break;
    default: break;
  }
  return valore;
}

std::array<double, 2> QVBISTMA::Colonne_Mandato(QString& riga) {
  std::array<double, 2> importi{};
  // The commitment's creditor, read once for the line; a read that fails fails each column as before.
  QString creditore;
  std::exception_ptr erroreCreditore;
  try {
    creditore = Testo_Campo(Gen, C::fs_imp_debcre);
  } catch (const std::exception&) {
    erroreCreditore = std::current_exception();
  }
  for (const int codice : Codici_Area(Area_Ordini)) {
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    try {
      if (erroreCreditore) std::rethrow_exception(erroreCreditore);
      valore = Cella_Mandato(codice, creditore, false, tipo, importi);
    } catch (const std::exception& e) {
      valore.clear();
      Errore_Campo(codice, QStringLiteral("RigaDiStampa_da_Mandati"), e);
    }
    const int larghezza =
        codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_2[std::size_t(codice)] : 0;
    if ((codice == 7 || codice == 15) && tipo == Tipo::Numero)
      Aggiungi_Importo(riga, importi[codice == 7 ? 0 : 1], larghezza);
    else
      output::Aggiungi_Cella(ambiente_, riga, valore, tipo, larghezza);
    riga += Br;
  }
  return importi;
}

std::array<double, 2> QVBISTMA::Colonne_Reversale(QString& riga) {
  const QString& codici = Arrays.Campi_In_Stampa[Area_Ordini];
  std::array<double, 2> importi{};
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    try {
      const auto r = [this](const char* colonna) { return Rev.text(QString::fromLatin1(colonna)); };
      const auto g = [this](const char* colonna) { return Testo_Campo(Gen, QString::fromLatin1(colonna)); };
      switch (codice) {
        case 0:
          valore = r("fi_ris_num");
          tipo = Tipo::Testo_Destra;
          break;
        case 1: valore = r("fd_ris_data"); break;
        case 2: valore = r("fs_ris_desc"); break;
        case 3: valore = g("fs_acc_debcre"); break;
        case 4: valore = r("fs_ris_del"); break;
        case 5: valore = r("fd_ris_del"); break;
        case 6: valore = r("fs_ris_orgd"); break;
        case 7:
          importi[0] = shell::Arrotonda_Due_Decimali(Rev.value(QStringLiteral("fdc_ris_imp")).toDouble());
          valore = importoTesto(importi[0]);
          tipo = Tipo::Numero;
          break;
        case 8: valore = r("fs_ris_annoc"); break;
        case 9:
          valore = r("fi_ris_prgcnt");
          tipo = Tipo::Testo_Destra;
          break;
        case 10: valore = r("fs_ris_stato"); break;
        case 13: valore = Testo_Conto(g("fi_acc_aggr"), g("fi_acc_voce"), g("fi_acc_svoce")); break;
        case 16: Leggi_Id_Creditore(*this, g("fs_acc_debcre"), QStringLiteral("D"), valore, 0); break;
        case 18: {
          QString lato;
          Leggi_Id_Conto(*this, Intero_Campo(Gen, QStringLiteral("fi_acc_aggr")),
                         Intero_Campo(Gen, QStringLiteral("fi_acc_voce")),
                         Intero_Campo(Gen, QStringLiteral("fi_acc_svoce")), lato, valore, g("fs_acc_sc"));
          break;
        }
        case 19: valore = r("fs_ris_mod"); break;
        case 22: valore = r("fs_ris_TpFin"); break;
        case 23: valore = r("fs_ris_prog_id"); break;
        default: break;
      }
    } catch (const std::exception& e) {
      valore.clear();
      Errore_Campo(codice, QStringLiteral("RigaDiStampa_da_Reversali"), e);
    }
    const int larghezza =
        codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_2[std::size_t(codice)] : 0;
    riga += output::FormattaStringa(ambiente_, valore, tipo, larghezza) + Br;
  }
  return importi;
}

void QVBISTMA::Totali_da_Mandati(QString& riga, int base, const QString& chiave) {
  const QString& codici = Arrays.Campi_In_Stampa[Area_Ordini];
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    if (codice == 2) {
      valore = base == 2 ? QStringLiteral("TOTALE GENERALE") : QStringLiteral("TOTALE CONTO ") + chiave;
    } else if (codice == 7) {
      valore = importoTesto(Totali[std::size_t(base)]);
      tipo = Tipo::Numero;
    } else if (codice == 15 && Test_E_U == Modo_Uscite) {
      valore = importoTesto(Totali[std::size_t(base + 1)]);
      tipo = Tipo::Numero;
    }
    try {
      const int larghezza =
          codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_2[std::size_t(codice)] : 0;
      riga += output::FormattaStringa(ambiente_, valore, tipo, larghezza) + Br;
    } catch (const std::exception& e) {
      Errore_Campo(codice, QStringLiteral("Totali_da_Mandati"), e);
    }
  }
}

}  // namespace prints::budget
