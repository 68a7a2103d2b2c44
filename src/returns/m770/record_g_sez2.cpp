/*
 * Appends two groups of CUD fields to the record line: the annotations under "DB001" codes and
 * section 2 of part C under "DC001" codes. Both read through leggiSez2, which takes the row from
 * s.Cud.Cod_Key2. The annotations move that key from row to row and leave it on "0001", while
 * section 2 reads from the row the caller has set.
 */
#include "returns/m770/record_g_sez2.h"

#include "returns/m770/campi_record_g.h"
#include "returns/m770/cud_dipendente.h"
#include "returns/m770/scansione_770.h"

namespace returns::m770 {

namespace {

const QString kGruppoSez2 = QStringLiteral("0002");

QString quattroCifreSez2(int n) {
  return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The caller chooses the sub-row through sub; the row itself comes from s.Cud.Cod_Key2 as it
// stands at the call.
QString leggiSez2(platform::Ambiente& ambiente, Scansione_770& s, const QString& tipo, int campo,
                  const QString& sub) {
  int nonTrovato = 0;
  QString valore;
  Leggi_Campo_Cud_Dipendente(ambiente, s.Cud, tipo, nonTrovato, s.Cud.Cod_Key2, s.Cud.Cod_Modulo, kGruppoSez2,
                             quattroCifreSez2(campo), sub, valore);
  return valore;
}

// The month flags of field 14: one character a month from January ("0" filed, "1" not), unless a
// row holds the whole twelve.
QString mesiEmens(platform::Ambiente& ambiente, Scansione_770& s) {
  QString mesi;
  for (int mese = 1; mese <= 12; ++mese) {
    const QString valore =
        leggiSez2(ambiente, s, QStringLiteral("CB12"), 161, quattroCifreSez2(mese)).trimmed();
    // A full text replaces what was gathered so far. Later months still add their character after
    // it, and the cut to twelve below removes them.
    if (valore.size() == 12)
      mesi = valore;
    else
      mesi += valore.isEmpty() ? QStringLiteral("0") : valore.right(1);
  }
  mesi = mesi.left(12);
  // Twelve zeros become an empty text, so field 14 is then not written at all.
  return mesi == QString(12, QLatin1Char('0')) ? QString() : mesi;
}

}  // namespace

void Prepara_Record_G_Annotazioni(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga) {
  // Rows start at 2, and the upper limit is one higher so that Annotazioni_Massime rows can be
  // read.
  for (int contatore = 2; contatore <= Annotazioni_Massime + 1; ++contatore) {
    QString valore;
    try {
      s.Cud.Cod_Key2 = QStringLiteral("000") + QString::number(contatore % 10);
      valore = leggiSez2(ambiente, s, QStringLiteral("AN"), 182, QStringLiteral("0001"));
      // Row 2 gives 599 + 2 = 601, so its code is "DB001601"; row 3 gives "DB001602".
      const QString codice = QStringLiteral("DB001") + QString::number(599 + contatore);
      QString testo = valore;
      // A row of blanks takes its number and writes nothing.
      while (!testo.trimmed().isEmpty()) {
        QString resto;
        const QString formattato =
            Formatta_Campo_Non_Posizionale(ambiente, testo, QStringLiteral("AN"), resto);
        if (formattato.isEmpty()) break;
        Riga += codice + formattato;
        testo = resto;
      }
    } catch (const std::exception& e) {
      Mostra_Errore_Nella_Sub(ambiente, QStringLiteral("Prepara_Record_G_Annotazioni"), e);
      // Emptied so that the test below ends the scan: after an error no further row is read.
      valore.clear();
    }
    // The first empty row ends the list. A row of blanks is not empty, so the scan goes on past
    // it.
    if (valore.isEmpty()) break;
  }
  s.Cud.Cod_Key2 = QStringLiteral("0001");
}

void Prepara_Record_G_Parte_C_Sez2(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga) {
  struct Campo {
    int numero;
    int cud;
    const char* tipo;
  };
  static constexpr Campo kCampi[] = {{9, 59, "VP"},  {10, 60, "VP"},  {11, 61, "VP"},
                                     {12, 62, "VP"}, {13, 160, "CB"}, {14, 161, "CB12"}};
  int salta = 0;
  Verifica_Se_Da_Trattare(ambiente, s.Cud, 3, 0, 0, salta);
  // Leaves before anything is appended, so a skipped section does not change the line.
  if (salta != 0) return;
  for (const Campo& c : kCampi) {
    const QString tipo = QString::fromLatin1(c.tipo);
    try {
      // Field 14 is put together from twelve sub-rows, one a month; the others come from sub-row
      // "0001".
      QString valore = c.numero == 14 ? mesiEmens(ambiente, s)
                                      : leggiSez2(ambiente, s, tipo, c.cud, QStringLiteral("0001"));
      const QString codice =
          QStringLiteral("DC001") + QStringLiteral("%1").arg(c.numero, 3, 10, QLatin1Char('0'));
      // A VP value is left out when its text is exactly "0"; for the other types a "0" goes on to
      // the formatter.
      while (!valore.trimmed().isEmpty() &&
             !(tipo == QLatin1String("VP") && valore.trimmed() == QLatin1String("0"))) {
        QString resto;
        const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, tipo, resto);
        if (formattato.isEmpty()) break;
        Riga += codice + formattato;
        valore = resto;
      }
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, c.numero, QStringLiteral("Prepara_Record_G_Parte_C_Sez2"), e);
    }
  }
}

}  // namespace returns::m770
