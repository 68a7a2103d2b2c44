/*
 * Supplies the values of the document codes below 100: the current payment order, the school and
 * its signatories, the values of the budget window, and free fields typed by the user. Collega
 * binds a method to each of branches 0 to 6, and the code number then selects the value inside
 * that method. Window values are fetched again through a callback at each request. Free answers
 * are remembered by code, so a field repeated in the document is asked once.
 */
#include "prints/budget_documents/campi_documento.h"

#include "output/array_stampa.h"
#include "output/input_va.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/students/letture_scuola.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::budget_documents {

namespace {

const QString Sub_Prepara_Riga_Campi = QStringLiteral("Prepara_Riga_Documenti");

Valore_Campo testo(const QString& t, int tipo = 0) { return Valore_Campo{t, tipo, true}; }
Valore_Campo bianchi() { return testo(QString()); }

// Covers no recordset, a closed one and one standing off its rows; the order's fields may be read
// only after this holds.
bool haMandato(const platform::db::Recordset* m) { return m != nullptr && m->isOpen() && !m->eof() && !m->bof(); }

platform::Errore nessunRecord() {
  return platform::Errore(platform::codici::NessunRecordCorrente,
                          platform::descrizioneErrore(platform::codici::NessunRecordCorrente));
}

// "1234,5" or "1234.5" as a number; false when it is not one.
bool numeroItaliano(QString t, double& valore) {
  t = t.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  valore = t.toDouble(&ok);
  return ok;
}

}  // namespace

// The returned function keeps references to both arguments, so they must outlive it.
Chiedi_Valore Chiedi_Con_Input_Va(platform::Ambiente& ambiente, output::Array_Stampa& array) {
  return [&ambiente, &array](const QString& richiesta, int larghezza, int inizio) {
    auto& pf = array.Parametri_Form;
    // Slot 0 works both ways: it takes the prompt in and holds the answer when the dialog closes.
    // Slot 4 is where the field starts in the prompt, slot 1 its width.
    pf[0] = richiesta;
    pf[4] = QString::number(inizio);
    pf[1] = QString::number(larghezza);
    pf[3].clear();
    // The dialog asks a value in every run mode but its list modes.
    QString& modo = shell::globali(ambiente).Modo_Esecuzione;
    const QString prima = modo;
    modo = QStringLiteral("D");
    output::Input_Va dialogo(ambiente, array);
    ambiente.host().showModal(dialogo);
    // The run mode is global state, so it is put back as soon as the dialog closes.
    modo = prima;
    // Cancelling gives an empty text, which Libero treats as no answer.
    return dialogo.confermato() ? pf[0] : QString();
  };
}

void Leggi_Mese(int mese, QString& testoMese) {
  static const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                     "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  // A month outside 1 to 12 leaves testoMese untouched, so callers should pass in the text they
  // want in that case.
  if (mese >= 1 && mese <= 12) testoMese = QString::fromLatin1(mesi[mese - 1]);
}

// Rounds to two decimals and drops the zeros at the end: 1234.5 gives "1234,5" and 100 gives
// "100". The chopping stops at the decimal point, so zeros of the whole part stay. There is no
// thousands separator, which lets numeroItaliano read the result back.
QString Importo_Italiano(double importo) {
  QString t = QString::number(importo, 'f', 2);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // A small negative such as -0.001 is formatted as "-0.00" and would otherwise print as "-0".
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

Campi_Documento::Campi_Documento(platform::Ambiente& ambiente, std::function<Valori_Finestra_Bilancio()> valori,
                                 Ordini_Documento& ordini, Chiedi_Valore chiedi, const int& mandatiPerDocumento)
    : ambiente_(ambiente),
      valori_(std::move(valori)),
      ordini_(ordini),
      chiedi_(std::move(chiedi)),
      mandatiPerDocumento_(mandatiPerDocumento) {}

void Campi_Documento::Collega(Rami_Codici& rami) {
  rami[0].valore = [this](int codice, int, const QString&) { return Ordine(codice); };
  rami[1].valore = [this](int codice, int, const QString&) { return Scuola(codice); };
  rami[2].valore = [this](int codice, int, const QString&) { return Finestra(codice); };
  // Copies the function just set on branch 2, so that assignment has to come first; the same holds
  // for branch 5.
  rami[3].valore = rami[2].valore;
  rami[4].valore = [this](int codice, int, const QString&) { return Colonna(codice); };
  rami[5].valore = rami[2].valore;
  rami[6].valore = [this](int codice, int larghezza, const QString& contesto) {
    return Libero(codice, larghezza, contesto);
  };
}

std::optional<Valore_Campo> Campi_Documento::Ordine(int codice) {
  const platform::db::Recordset* m = ordini_.Mandato();
  if (!haMandato(m)) {
    // No order is current (a document on the budget, or a picked order not found): the codes that
    // read the order itself tell it; every order code comes out as blanks.
    if (codice <= 3 || codice >= 8)
      shell::Mostra_Errore_Sub(ambiente_, Sub_Prepara_Riga_Campi, nessunRecord());
    return bianchi();
  }
  const Valori_Finestra_Bilancio v = valori_();
  // An amount typed in the window replaces the order's own, but only while mandatiPerDocumento_ is
  // 0. A null amount in the order gives an empty text.
  const auto importo = [&]() -> QString {
    if (!v.Somma_boll.isEmpty() && mandatiPerDocumento_ == 0) return v.Somma_boll;
    const QVariant imp = m->value(QStringLiteral("fdc_pag_imp"));
    return imp.isNull() ? QString() : Importo_Italiano(imp.toDouble());
  };
  switch (codice) {
    case 1:
      // A null here yields an empty value whose last member is false, unlike the blanks made by
      // testo; code 9 does the same, while code 8 throws.
      if (m->isNull(QStringLiteral("fs_pag_nccb"))) return Valore_Campo{QString(), 0, false};
      return testo(m->text(QStringLiteral("fs_pag_nccb")));
    case 2: return testo(importo(), 1);
    // Works from the text of code 2 so that figures and words come from the same amount. An empty
    // amount prints as blank under code 2 but throws here, since it is not a number.
    case 3: {
      double valore = 0;
      const QString t = importo();
      if (!numeroItaliano(t, valore))
        throw platform::Errore(platform::codici::TipoNonCorrispondente,
                               platform::descrizioneErrore(platform::codici::TipoNonCorrispondente), t);
      return testo(shell::Converte_Importo_In_Lettere(valore));
    }
    case 4:
    case 5:
    case 6:
    // Codes 4 to 7 map to creditor parts 0 to 3.
    case 7: return testo(ordini_.Creditore(codice - 4));
    case 8:
      if (m->isNull(QStringLiteral("fs_pag_desc")))
        throw platform::Errore(platform::codici::UsoNonValidoNull,
                               platform::descrizioneErrore(platform::codici::UsoNonValidoNull));
      return testo(m->text(QStringLiteral("fs_pag_desc")));
    case 9:
      if (m->isNull(QStringLiteral("fs_pag_nota"))) return Valore_Campo{QString(), 0, false};
      return testo(m->text(QStringLiteral("fs_pag_nota")));
    default: return std::nullopt;
  }
}

// The odd codes 31, 33 and 35 read the name, the even ones the description, for the school set in
// the window. A missing row is thrown inside the try, so it is shown like a database error and the
// field comes out empty.
QString Campi_Documento::Leggi_Id_Firme(const QString& firmatario, int codice) {
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_firme_nome, fs_firme_desc FROM tb_cnt_firme WHERE fs_firme_id = ? AND "
                       "fs_firme_sc = ?"),
        {firmatario, valori_().Scuola});
    if (rs.eof()) throw nessunRecord();
    const bool nome = codice == 31 || codice == 33 || codice == 35;
    return rs.text(nome ? QStringLiteral("fs_firme_nome") : QStringLiteral("fs_firme_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Firme"), e);
    return {};
  }
}

std::optional<Valore_Campo> Campi_Documento::Scuola(int codice) {
  if (codice >= 10 && codice <= 21) {
    QString descr;
    prints::students::Leggi_Id_Scuola_Istituto(ambiente_, valori_().Scuola, descr, codice);
    return testo(descr);
  }
  if (codice >= 30 && codice <= 35) {
    // Two codes share a signatory: 30 and 31 give "0001", 32 and 33 "0002", 34 and 35 "0003".
    const QString firmatario = QStringLiteral("000") + QString::number((codice - 30) / 2 + 1);
    return testo(Leggi_Id_Firme(firmatario, codice));
  }
  return bianchi();  // 22 to 29
}

std::optional<Valore_Campo> Campi_Documento::Finestra(int codice) {
  const Valori_Finestra_Bilancio v = valori_();
  // Takes the month from characters 3 and 4 of a dd/MM/yyyy text: "03" gives MARZO. An empty or
  // malformed date converts to 0 and gives an empty name.
  const auto mese = [](const QString& data) {
    QString nome;
    Leggi_Mese(data.mid(3, 2).toInt(), nome);
    return nome;
  };
  switch (codice) {
    case 36:
    case 37:
    case 38:
    // Codes 36 to 39 are entries 0 to 3.
    case 39: return testo(v.Vet_Ambito[std::size_t(codice - 36)]);
    case 40: return testo(v.Anno_Sc1);
    case 41: return testo(v.Anno_Sc2);
    case 44: return testo(v.Anno_Sc1.right(2));
    case 45: return testo(v.Anno_Sc2.right(2));
    case 46: return testo(v.Data_Stampa);
    case 47: return testo(v.Data_Stampa.mid(0, 2));
    case 48: return testo(v.Data_Stampa.mid(3, 2));
    case 49: return testo(v.Data_Stampa.mid(6, 4));
    case 50: return testo(mese(v.Data_Stampa));
    case 51: return testo(v.Anno_Sel);
    case 76: return testo(v.Data_Riferimento.mid(0, 2));
    case 77: return testo(mese(v.Data_Riferimento));
    case 78: return testo(v.Data_Riferimento.mid(6, 4));
    case 79: return testo(v.Somma_boll, 1);
    default: return std::nullopt;  // 42, 43
  }
}

std::optional<Valore_Campo> Campi_Documento::Colonna(int codice) {
  // Unlike Ordine, a missing order gives blanks here without a message.
  if (codice == 75 || !haMandato(ordini_.Mandato())) return bianchi();
  int tipo = 0;
  // Code 52 is column 0 and code 74 column 22; the call also sets the value's type through tipo.
  const QString valore = ordini_.Colonna(codice - 52, tipo);
  return testo(valore, tipo);
}

std::optional<Valore_Campo> Campi_Documento::Libero(int codice, int larghezza, const QString& contesto) {
  // A reference, so the assignment below stores the answer. The index is not checked: the code
  // must be at least 80 and within the array.
  QString& memoria = Vet_Variabili_Libere[std::size_t(codice - 80)];
  QString valore;
  // With substitution off, nothing is asked and remembered answers are ignored, so the field
  // prints as a line to fill in.
  if (valori_().Sostituisci) {
    if (!memoria.isEmpty()) {
      valore = memoria;
    } else if (chiedi_) {
      // The user sees up to 60 characters of the preceding text, then the field as code and
      // filler: code 80 with width 6 shows as "80####". The length of the preceding text tells the
      // dialog where the field begins.
      const QString prima = contesto.right(60);
      const QString cifre = QString::number(codice);
      const QString richiesta =
          prima + cifre + QString(std::max<qsizetype>(0, larghezza - cifre.size()), QLatin1Char('#'));
      // The answer is cut to the width, then padded so the text after it keeps its place: "ROMA"
      // at width 6 gets two blanks. Padding an empty answer would make it look like a real one.
      valore = chiedi_(richiesta, larghezza, int(prima.size())).left(larghezza);
      if (!valore.isEmpty()) valore = valore.leftJustified(larghezza, QLatin1Char(' '));
      // An empty answer is not kept: the code is asked again at its next field.
      memoria = valore;
    }
  }
  // The underscores are not stored, so they never pass for an answer. A negative width gives an
  // empty text.
  if (valore.isEmpty()) valore = QString(std::max(0, larghezza), QLatin1Char('_'));
  return testo(valore);
}

}  // namespace prints::budget_documents
