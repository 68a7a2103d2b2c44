/*
 * Turns one employee's record text into elements of the UniEmens file. Periodi::scrivi walks the
 * modules of the quadro named by the first two characters, then those of E1; periodo and fondo
 * read fields with leggi and append elements with riga, so the order of calls is the order in the
 * file. Reads and writes run through passo, which reports a failure and lets the next statement go
 * on. Codes given to riga are elements of Tabella_Dma, codes given to leggi are fields of the
 * quadro: the numberings are unrelated, and element "032" takes field "033".
 */
#include "returns/dma/periodi_uniemens.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/scrittore_emens.h"
#include "shell/messaggi.h"

#include <cmath>
#include <exception>
#include <functional>
#include <optional>

namespace returns::dma {

namespace {

namespace codici = platform::codici;
using namespace returns::monthly;

// Dividing doubles by zero throws nothing in C++, so periodo raises this error number itself.
inline constexpr long Divisione_Per_Zero = 11;

double numeroPeriodo(const QString& testo) {
  const std::optional<double> n = platform::text::parseNumber(testo);
  if (!n) throw platform::Errore(codici::TipoNonCorrispondente);
  return *n;
}

class Periodi {
 public:
  Periodi(platform::Host& host, const QString& titolo, int TpV, const QString& R_Dm, Righe_Xml& file)
      : host_(host), titolo_(titolo), TpV_(TpV), R_Dm_(R_Dm), file_(file) {}

  void scrivi() {
    const QString quadro = R_Dm_.left(2);
    // Modules must be numbered 001, 002 and so on without a gap: the first one lacking field 001
    // ends the loop, and later ones are not written.
    for (int m = 1;; ++m) {
      if (leggi(quadro, m, "001", Valore_Data_Iso).isEmpty()) break;
      periodo(quadro, m);
    }
    for (int m = 1;; ++m) {
      if (leggi(QStringLiteral("E1"), m, "001", Valore_Come_Letto).isEmpty()) break;
      fondo(m);
    }
  }

 private:
  // A field; a failure of its reading is told and the value stays as found.
  QString leggi(const QString& quadro, int modulo, const char* campo, int tipo = Valore_Come_Letto) {
    QString v;
    passo([&] { Leggi_Campo_Quadro(quadro, modulo, QString::fromLatin1(campo), tipo, R_Dm_, v); });
    return v;
  }
  void riga(const char* codice, int tipo, int livello, const QString& valore = {}) {
    passo([&] { file_.Aggiungi(Tabella_Dma, QString::fromLatin1(codice), tipo, livello, valore); });
  }
  // One statement: a failure is told and the next one follows.
  void passo(const std::function<void()>& f) {
    // Calls do not share a failure: a value passed to riga has already been read through its own
    // passo, so after a failed read the line is still written, with the text as found. A
    // platform::Errore is shown with its own number, other standard exceptions under
    // Errore_Interno.
    try {
      f();
    } catch (const platform::Errore& e) {
      errore(e.numero(), e.descrizione());
    } catch (const std::exception& e) {
      errore(shell::Errore_Interno, QString::fromLocal8Bit(e.what()));
    }
  }
  void errore(long numero, const QString& descrizione) {
    host_.messageBox(QStringLiteral("Si è verificato un errore nella Sub Scrivi_Files_DMA_Periodi_Nel_Mese"
                                    ".L'elaboraz.ne riprende dal campo successivo:") +
                         shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                     platform::mb::Critical, titolo_);
  }

  void periodo(const QString& q, int m) {
    const bool e0 = q == QLatin1String("E0");
    // Kept for the closing tag at the end, which must name the element opened here: 015 for E0,
    // otherwise 014, which also carries TpV.
    const char* elemento = e0 ? "015" : "014";
    if (e0)
      riga("015", Tag_Apertura, 3);
    else
      riga("014", Tag_Causale, 3, QString::number(TpV_));
    riga("016", Tag_Valore, 4, leggi(q, m, "001", Valore_Data_Iso));
    riga("017", Tag_Valore, 4, leggi(q, m, "002", Valore_Data_Iso));
    // A V1 with reason 6 carries only its two dates; an E0 is written in full whatever TpV is.
    if (!(q == QLatin1String("V1") && TpV_ == 6)) {
      riga("018", Tag_Apertura, 4);
      riga("019", Tag_Valore, 4, leggi(q, m, "011"));
      riga("020", Tag_Valore, 4, QStringLiteral("4"));
      riga("021", Tag_Valore, 4, QStringLiteral("701"));
      riga("022", Tag_Valore, 4, leggi(q, m, "009"));
      const QString ore = leggi(q, m, "059");
      if (!ore.isEmpty()) {
        // The full-time hours of a part-time period: its hours over its percentage.
        std::optional<long long> H;
        // H stays empty, and the block is left out, when a number is unreadable, the percentage is
        // zero or the result does not exceed the period's hours. 18 hours at 50 give 1800 / 50 =
        // 36; 24 at 66,67 give 35.998, cut to 35; 18 at 100 give 18, which is not greater.
        passo([&] {
          const double o = numeroPeriodo(ore);
          const double perc = numeroPeriodo(leggi(q, m, "014"));
          if (perc == 0) throw platform::Errore(Divisione_Per_Zero);
          H = static_cast<long long>(std::floor(o * 100 / perc));
          if (!(static_cast<double>(*H) > o)) H.reset();
        });
        if (H) {
          riga("023", Tag_Apertura, 4);
          riga("024", Tag_Valore, 5, ore);
          riga("025", Tag_Valore, 5, QString::number(*H));
          riga("023", Tag_Chiusura, 4);
        }
      }
      riga("027", Tag_Valore, 4, QStringLiteral("1"));
      riga("018", Tag_Chiusura, 4);
      riga("028", Tag_Apertura, 4);
      // Fields 003, 004 and 005 each decide whether their contribution block is written, while
      // element 028 around the blocks is opened and closed in any case. Going by the rows
      // Somma_Su_Progressivi adds them to, the amounts are pension (032, 033), TFR (A37, A38) and
      // credit (039, 040).
      const QString f3 = leggi(q, m, "003");
      if (!f3.isEmpty()) {
        riga("029", Tag_Apertura, 5);
        riga("030", Tag_Valore, 6, f3);
        riga("031", Tag_Valore, 6, leggi(q, m, "032"));
        riga("032", Tag_Valore, 6, leggi(q, m, "033"));
        riga("033", Tag_Valore, 6, leggi(q, m, "043", Valore_O_Zero));
        riga("034", Tag_Valore, 6, leggi(q, m, "027", Valore_O_Zero));
        riga("029", Tag_Chiusura, 5);
      }
      const QString f4 = leggi(q, m, "004");
      if (!f4.isEmpty()) {
        riga("035", Tag_Apertura, 5);
        riga("030", Tag_Valore, 6, f4);
        riga("037", Tag_Valore, 6, leggi(q, m, "A37", Valore_O_Zero));
        riga("038", Tag_Valore, 6, leggi(q, m, "A38", Valore_O_Zero));
        riga("035", Tag_Chiusura, 5);
      }
      const QString f5 = leggi(q, m, "005");
      if (!f5.isEmpty()) {
        riga("039", Tag_Apertura, 5);
        riga("030", Tag_Valore, 6, f5);
        riga("031", Tag_Valore, 6, leggi(q, m, "039"));
        riga("032", Tag_Valore, 6, leggi(q, m, "040"));
        riga("039", Tag_Chiusura, 5);
      }
      riga("028", Tag_Chiusura, 4);
      const QString f10 = leggi(q, m, "010");
      if (!f10.isEmpty()) riga("040", Tag_Valore, 4, f10);
      // These elements depend on the second block's fund but stand outside it, after 028 is
      // closed. Field 043 can therefore go out twice, here and as element 033.
      if (!f4.isEmpty()) {
        riga("041", Tag_Valore, 4, leggi(q, m, "043", Valore_O_Zero));
        riga("042", Tag_Valore, 4, leggi(q, m, "044", Valore_O_Zero));
      }
    }
    riga(elemento, Tag_Chiusura, 3);
  }

  void fondo(int m) {
    const QString q = QStringLiteral("E1");
    riga("043", Tag_Apertura, 3);
    riga("044", Tag_Apertura, 4);
    const QString codice = leggi(q, m, "001");
    riga("045", Tag_Valore, 5, codice);
    riga("046", Tag_Valore, 5, codice + QLatin1Char('1'));
    riga("047", Tag_Valore, 5, leggi(q, m, "003", Valore_Data_Iso));
    riga("048", Tag_Valore, 5, leggi(q, m, "004", Valore_Data_Iso));
    riga("049", Tag_Valore, 5, leggi(q, m, "005", Valore_Data_Iso));
    riga("050", Tag_Valore, 5, leggi(q, m, "006", Valore_Millesimi));
    riga("051", Tag_Valore, 5, leggi(q, m, "007", Valore_Millesimi));
    riga("052", Tag_Valore, 5, leggi(q, m, "008", Valore_Millesimi));
    const QString sospensione = leggi(q, m, "009", Valore_Data_Iso);
    if (!sospensione.isEmpty()) {
      riga("053", Tag_Apertura, 5);
      riga("054", Tag_Valore, 6, sospensione);
      riga("055", Tag_Valore, 6, leggi(q, m, "011"));
      riga("053", Tag_Chiusura, 5);
    }
    // Pairs of element and E1 field. They do not run in step: element 057 and fields 013 and 020
    // have no pair, so a code cannot be worked out from its neighbours.
    static const char* const importi[][2] = {{"056", "012"}, {"058", "014"}, {"059", "015"}, {"060", "016"},
                                             {"061", "017"}, {"062", "018"}, {"063", "019"}, {"064", "021"}};
    for (const auto& [elemento, campo] : importi) {
      const QString v = leggi(q, m, campo, Valore_O_Zero);
      // Compares text, not numbers: an absent or blank amount has already become "0" and is
      // skipped like a written "0".
      if (v != QLatin1String("0")) riga(elemento, Tag_Valore, 5, v);
    }
    riga("044", Tag_Chiusura, 4);
    riga("043", Tag_Chiusura, 3);
  }

  // Most members are references to the constructor's arguments, so the object must not outlive
  // them; it is used as a temporary within one call.
  platform::Host& host_;
  const QString& titolo_;
  int TpV_;
  const QString& R_Dm_;
  Righe_Xml& file_;
};

}  // namespace

void Leggi_Campo_Quadro(const QString& Quadro, int Modulo, const QString& Campo, int Tipo,
                        const QString& R_Dm, QString& Valore) {
  Valore.clear();
  // Quadro "E0", module 2 and field "011" give "E0002011". The value is found by this code and not
  // by position, so the order of fields in R_Dm does not matter.
  const QString codice = Quadro + QStringLiteral("%1").arg(Modulo, 3, 10, QLatin1Char('0')) + Campo;
  const qsizetype p = R_Dm.indexOf(codice);
  const bool presente = p >= 0;
  if (presente) Valore = R_Dm.mid(p + codice.size(), 16).trimmed();
  switch (Tipo) {
    case Valore_Millesimi:
      // An absent field stays empty instead of raising an error. "0,3505" gives 350: decimals
      // beyond the third are dropped.
      if (presente) {
        // A small margin keeps a value such as 1,2 (1199.999... in binary) at 1200.
        const double n = numeroPeriodo(Valore);
        Valore = QString::number(static_cast<long long>(std::floor(n * 1000 + 1e-6)));
      }
      break;
    case Valore_O_Zero:
      if (Valore.isEmpty()) Valore = QStringLiteral("0");
      break;
    case Valore_Data_Iso:
      // Without this test an absent field would become "--", and scrivi and fondo, which look for
      // an empty text, would take it as present. "01032024" becomes "2024-03-01".
      if (presente)
        Valore = Valore.mid(4, 4) + QLatin1Char('-') + Valore.mid(2, 2) + QLatin1Char('-') + Valore.mid(0, 2);
      break;
    default: break;
  }
}

void Scrivi_Files_DMA_Periodi_Nel_Mese(platform::Host& host, const QString& Titolo, int TpV,
                                       const QString& /*cod_dip*/, const QString& R_Dm,
                                       monthly::Righe_Xml& file) {
  Periodi(host, Titolo, TpV, R_Dm, file).scrivi();
}

}  // namespace returns::dma
